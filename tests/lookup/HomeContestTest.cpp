/*
 * Checks that a home contest is found by its activity id alone, and that its text survives
 * unharmed.
 */
#include <gmock/gmock.h>

#include "app/lookup/HomeContest.h"

namespace app::lookup {
namespace {

TEST(HomeContest, IsFoundByActivityNotByNumber) {
  const auto* contest = homeContestByActivity(110003);
  ASSERT_TRUE(contest);
  EXPECT_EQ(contest->theme, "书香雅苑");
  // The description must hold one real line break.
  EXPECT_EQ(std::ranges::count(contest->description, '\n'), 1);
  for (int id : {3, 100000, 110000, 110008}) EXPECT_FALSE(homeContestByActivity(id)) << id;
}

}  // namespace
}  // namespace app::lookup
