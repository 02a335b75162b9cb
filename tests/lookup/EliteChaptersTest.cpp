/*
 * Checks how a chapter and a place in it, both counted from 1, lead to a stage id, a node and a
 * reward. A chapter has six places.
 */
#include <climits>

#include <gtest/gtest.h>

#include "app/lookup/EliteChapters.h"

namespace app::lookup {
namespace {

TEST(EliteChapters, AChapterAndAPlaceNameOneStage) {
  // The id is 10000 + (chapter - 1) * 6 + place, so 377 and 6 give 10000 + 2256 + 6 = 12262.
  const std::tuple<int, int, int> cases[] = {{1, 1, 10001}, {1, 6, 10006}, {2, 1, 10007}, {377, 6, 12262}};
  for (const auto& [chapter, place, stageId] : cases) {
    SCOPED_TRACE(stageId);
    EXPECT_EQ(eliteStageId(chapter, place), stageId);
    ASSERT_EQ(eliteNodesOfChapter(chapter).size(), 6U);
    EXPECT_EQ(&eliteNodesOfChapter(chapter)[place - 1], eliteNode(chapter, place));
  }
}

TEST(EliteChapters, TheLastTwoPlacesShareABuilding) {
  EXPECT_EQ(eliteNode(168, 5)->ActionID, 5);
  EXPECT_EQ(eliteNode(168, 6)->ActionID, 5);
}

TEST(EliteChapters, OutOfRangeNeverReachesAnotherChapter) {
  // Unchecked, 1-7 would land on 10007, the first stage of chapter 2, and INT_MIN + 1 would wrap
  // round to chapter 1 in 32 bits.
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
