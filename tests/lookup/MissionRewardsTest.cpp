/*
 * Checks the reward pools of missions. A pool has six slots, of which the first Count are in use,
 * and the lookups answer just those. The sheet is checked for keeping to this and for texts that
 * state the amounts.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/lookup/MissionRewards.h"

namespace app::lookup {
namespace {

using exported_data::MissionRewardConfig;

TEST(MissionRewards, ListsTheFirstCountEntriesWhateverTheyHold) {
  // An item is type, sub type, goods id and amount. Pool 45 still lists its entry though the
  // amount is 0.
  const std::pair<int, std::vector<RewardItem>> cases[] = {
      {97, {{0, 24, 3, 2}}},
      {50, {{0, 0, 0, 3}}},                                     // hearts
      {45, {{3, 0, 0, 0}}},                                     // amount 0
      {77, {{0, 1, 0, 1888}, {15, 1300, 0, 2}, {0, 8, 0, 5}}},  // the diamonds are a 2 % chance
      {0, {}},
      {99, {}},
  };
  for (const auto& [pool, items] : cases) EXPECT_EQ(missionRewardItems(pool), items) << pool;
}

TEST(MissionRewards, CountCoversExactlyTheFilledSlots) {
  for (const auto& pool : MissionRewardConfig) {
    SCOPED_TRACE(pool.RewardId);
    EXPECT_EQ(missionRewardPoolById(pool.RewardId), &pool);
    ASSERT_EQ(pool.MissionRewardData.size(), 6u);
    for (int slot = 0; slot < 6; ++slot) {
      // With a Count of 3, slots 0 to 2 must have a Random above 0 and slots 3 to 5 must not, so
      // there are no gaps.
      EXPECT_EQ(pool.MissionRewardData[slot].Random > 0, slot < pool.Count);
    }
  }
}

TEST(MissionRewards, ADescriptionStatesTheAmountThatIsPaid) {
  for (const auto& pool : MissionRewardConfig) {
    for (const auto& entry : missionRewardEntries(pool.RewardId)) {
      if (entry.RewardDesc.empty()) continue;
      // Exactly one # is allowed, and the amount must stand after it as a whole number: an amount
      // of 5 does not match a text with 15.
      const std::string form = "[^#]+#[^#]*[^#0-9]" + std::to_string(entry.Num) + "[^#0-9]*";
      EXPECT_THAT(std::string(entry.RewardDesc), testing::MatchesRegex(form)) << pool.RewardId;
    }
  }
}

TEST(MissionRewards, EntriesReadByNameLikeAnyRow) {
  const auto slots =
      std::get<exported_data::ExportedRows>(cast(*missionRewardPoolById(67))["MissionRewardData"]);
  EXPECT_EQ(std::get<int>(slots[0]["ExtraValue"]), 86400);
  EXPECT_EQ(std::get<std::string_view>(slots[5]["VersionStr"]), "");
  // Count belongs to the pool, so asking an entry for it gives Absent.
  EXPECT_TRUE(std::holds_alternative<exported_data::Absent>(slots[0]["Count"]));
}

}  // namespace
}  // namespace app::lookup
