/*
 * Checks that a leaderboard is found by its type and that its refresh time is read as four
 * numbers.
 */
#include <gmock/gmock.h>

#include "app/lookup/Leaderboard.h"

namespace app::lookup {
namespace {

TEST(Leaderboard, IsFoundByTypeNotByKey) {
  const std::pair<int, std::array<int, 4>> cases[] = {
      {0, {0, 0, 0, 0}}, {1, {3, 0, 0, 0}}, {4, {1, 4, 0, 0}}};
  for (auto [type, refreshTime] : cases) {
    const auto* leaderboard = leaderboardByType(type);
    ASSERT_TRUE(leaderboard) << type;
    EXPECT_EQ(leaderboardRefreshTime(*leaderboard), refreshTime) << type;
  }
  EXPECT_FALSE(leaderboardByType(2));
}

TEST(Leaderboard, ARefreshTimeIsFourNumbersOrNothing) {
  exported_data::RankDataRow leaderboard{};
  // Nothing, three numbers, five numbers, and a letter in the fourth place.
  for (const char* text : {"", "1,4,0", "1,4,0,0,0", "1,4,0,x"}) {
    leaderboard.RefreshTime = text;
    EXPECT_FALSE(leaderboardRefreshTime(leaderboard)) << text;
  }
}

}  // namespace
}  // namespace app::lookup
