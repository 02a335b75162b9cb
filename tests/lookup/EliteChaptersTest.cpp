#include <climits>

#include <gtest/gtest.h>

#include "app/lookup/EliteChapters.h"
#include "app/lookup/Stages.h"

namespace app::lookup {
namespace {

TEST(EliteChapters, EveryPlaceHasItsNodeItsRewardAndItsGoals) {
  EXPECT_EQ(eliteStageId(1, 1), 10001);
  EXPECT_EQ(eliteStageId(377, 6), 12262);
  for (const auto& node : exported_data::EliteLevelMapConfig) {
    SCOPED_TRACE(node.ID);
    const int chapter = node.chapterID;
    const int place = node.stageID;
    ASSERT_EQ(eliteNode(chapter, place), &node);
    ASSERT_EQ(eliteNodesOfChapter(chapter).size(), 6U);
    ASSERT_EQ(&eliteNodesOfChapter(chapter)[place - 1], &node);
    const auto* reward = eliteReward(chapter, place);
    ASSERT_TRUE(reward);
    ASSERT_EQ(std::tie(reward->ID, reward->ChapterID, reward->StageID), std::tie(node.ID, chapter, place));
    ASSERT_TRUE(stageById(eliteStageId(chapter, place).value()));
  }
}

TEST(EliteChapters, TheLastTwoPlacesShareABuilding) {
  EXPECT_EQ(eliteNode(168, 5)->ActionID, 5);
  EXPECT_EQ(eliteNode(168, 6)->ActionID, 5);
}

TEST(EliteChapters, OutOfRangeNeverReachesAnotherChapter) {
  const std::pair<int, int> cases[] = {{1, 7},   {2, 0},           {0, 7},      {0, 6},
                                       {378, 1}, {INT_MIN + 1, 1}, {INT_MAX, 6}};
  for (const auto& [chapter, place] : cases) {
    SCOPED_TRACE(testing::Message() << chapter << '-' << place);
    EXPECT_FALSE(eliteNode(chapter, place));
    EXPECT_FALSE(eliteReward(chapter, place));
    EXPECT_FALSE(eliteStageId(chapter, place));
  }
  EXPECT_TRUE(eliteNodesOfChapter(378).empty());
}

}  // namespace
}  // namespace app::lookup
