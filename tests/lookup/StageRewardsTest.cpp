/*
 * Checks that base rewards and festival collections are found by the stage id in the row, not by
 * the row's key.
 */
#include <gtest/gtest.h>

#include "app/lookup/StageRewards.h"

namespace app::lookup {
namespace {

TEST(StageRewards, BaseRewardsGoByStageIdNotRowKey) {
  const std::tuple<int, int, int> cases[] = {
      {17, 60, 20}, {243, 250, 90}, {334, 200, 100}, {345, 255, 110}, {832, 150, 130}};
  for (const auto& [stageId, gold, experience] : cases) {
    const auto* reward = baseRewardOfStage(stageId);
    ASSERT_TRUE(reward) << stageId;
    EXPECT_EQ(reward->BaseGlodBonus, gold) << stageId;
    EXPECT_EQ(reward->BaseExpBonus, experience) << stageId;
  }
  // The ids have gaps: 334 and 345 have a reward, but 335 and 346 do not. A lookup by key or by
  // nearest id would wrongly answer for some of these.
  for (const int stageId : {0, 335, 346, 833, 10001}) EXPECT_FALSE(baseRewardOfStage(stageId)) << stageId;
}

TEST(StageRewards, FestivalStagesGoByStageIdNotRowKey) {
  const auto* festival = festivalCollectionOfStage(1235);
  ASSERT_TRUE(festival);
  EXPECT_EQ(festival->DropLimit, 11);
  for (const int stageId : {29, 63, 1281}) EXPECT_FALSE(festivalCollectionOfStage(stageId)) << stageId;
}

}  // namespace
}  // namespace app::lookup
