/*
 * Checks that small maps and stages lead to each other without gaps, from map 1 with stage 1 to
 * map 301 with stage 9030.
 */
#include <climits>

#include <gtest/gtest.h>

#include "app/lookup/SmallMaps.h"
#include "app/lookup/Stages.h"

namespace app::lookup {
namespace {

TEST(SmallMaps, EveryStageOfAMapExistsAndLeadsBackToItsPlace) {
  // Each map covers 30 stages, so map 301 starts at 300 * 30 + 1 = 9001.
  EXPECT_EQ(stagesOfSmallMap(1), (StageRange{1, 30}));
  EXPECT_EQ(stagesOfSmallMap(301), (StageRange{9001, 9030}));
  for (const auto& map : exported_data::PuzzleBigMapItem) {
    EXPECT_EQ(smallMapById(map.SmallMapID), &map);
    const StageRange stages = stagesOfSmallMap(map.SmallMapID).value();
    for (int id = stages.first, place = 1; id <= stages.last; ++id, ++place) {
      ASSERT_EQ(smallMapOfStage(id), (SmallMapPlace{map.SmallMapID, place})) << id;
      ASSERT_TRUE(stageById(id)) << id;
    }
  }
}

TEST(SmallMaps, NothingLiesBeyondEitherEnd) {
  // The extreme integers guard the arithmetic on ids against overflow; 0 and 9031 lie just outside
  // the range.
  for (const int id : {INT_MIN, 0, 9031, 10001, INT_MAX}) EXPECT_FALSE(smallMapOfStage(id)) << id;
  for (const int id : {INT_MIN, 0, 302, INT_MAX}) EXPECT_FALSE(stagesOfSmallMap(id)) << id;
}

}  // namespace
}  // namespace app::lookup
