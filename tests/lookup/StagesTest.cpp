/*
 * Checks stage lookup over the normal and elite tables, the stars a score earns, and the side
 * tables for sub-versions and new elements. Single stages are pinned with fixed values, and then
 * every row of both stage tables goes through the same set of rules.
 */
#include <algorithm>
#include <climits>

#include <gmock/gmock.h>

#include "app/export_stage_config/EliteStagesConfig.h"
#include "app/export_stage_config/NormalStageNewElemConfig.h"
#include "app/lookup/Stages.h"

namespace app::lookup {
namespace {

using namespace export_stage_config;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Stages, UnknownIdsAnswerNothing) {
  // Stage ids are not one unbroken run: 9031 and 10000 lie between the normal stages and 10001.
  for (const int id : {INT_MIN, -1, 0, 9031, 10000, 12263, INT_MAX}) EXPECT_FALSE(stageById(id)) << id;
}

TEST(Stages, GuidesAndFixedSeedsAreSetStageByStage) {
  const std::tuple<int, bool, bool> cases[] = {
      {1, true, true}, {3, true, false}, {4, false, false}, {6, true, false}, {10001, false, false}};
  for (const auto& [id, guide, seeded] : cases) {
    const Stage stage = stageById(id).value();
    EXPECT_EQ(stage.is_new_guide, guide) << id;
    EXPECT_EQ(stage.fix_puzzle_seed.has_value(), seeded) << id;
    EXPECT_EQ(stage.puzzle_degree, 1) << id;
  }
}

TEST(Stages, StarsBeginAtEachThreshold) {
  // A threshold counts as reached: on stage 1, 299 earns nothing and 300 earns one star. The score
  // 1LL << 32 has only zeros in its low 32 bits, so cutting it to an int would give 0 stars
  // instead of 3.
  const std::tuple<int, std::int64_t, int> cases[] = {
      {1, -1, 0},  {1, 299, 0},       {1, 300, 1},       {1, 399, 1},        {1, 400, 2},       {1, 499, 2},
      {1, 500, 3}, {1, 1LL << 32, 3}, {10001, 19999, 0}, {10001, 250000, 2}, {10001, 291000, 3}};
  for (const auto& [id, score, stars] : cases) {
    EXPECT_EQ(starsForScore(stageById(id).value(), score), stars) << id << ' ' << score;
  }
}

// A failed ASSERT leaves only this helper, so the callers' loops go on to the next stage. The
// trace adds the stage id to each failure.
void expectPlayable(int id) {
  SCOPED_TRACE(id);
  const Stage stage = stageById(id).value();
  EXPECT_THAT(stage.pass_condition.size(), testing::AnyOf(2U, 3U));
  for (const PassCondition& goal : stage.pass_condition) {
    // A count of 1 for the goal's own type means that no other goal of the stage has that type.
    EXPECT_EQ(std::ranges::count(stage.pass_condition, goal.cond_type, &PassCondition::cond_type), 1);
    EXPECT_GT(goal.cond_data1, 0);
  }
  ASSERT_TRUE(scoreGoalOf(stage));
  // Ties the goal to the first star, so that meeting the score goal is worth at least one star.
  EXPECT_EQ(scoreGoalOf(stage)->cond_data1, stage.star1_score);
  EXPECT_LT(stage.star1_score, stage.star2_score);
  EXPECT_LT(stage.star2_score, stage.star3_score);
}

TEST(Stages, EveryStageHasDistinctGoalsAndAScoreGoalWorthOneStar) {
  for (const auto& row : NormalStagesConfig) expectPlayable(NormalStagesConfig.keyOf(row));
  for (const auto& row : EliteStagesConfig) expectPlayable(EliteStagesConfig.keyOf(row));
}

TEST(Stages, OnlyListedStagesHaveASubVersion) {
  EXPECT_EQ(subVersionOfStage(7303), 1);
  EXPECT_EQ(subVersionOfStage(7304), std::nullopt);
}

TEST(Stages, NewElementsAreFoundFromEitherSide) {
  EXPECT_THAT(firstStagesOfElement(8), ElementsAre(121));
  EXPECT_THAT(firstStagesOfElement(10), IsEmpty());
  EXPECT_THAT(newElementsOfStage(122), IsEmpty());
  for (const auto& row : NormalStageNewElemConfig) {
    const int typeId = NormalStageNewElemConfig.keyOf(row);
    // Goes from the element to its stages and back. A stage that lists an element which does not
    // list the stage would not be noticed here.
    for (const int stageId : firstStagesOfElement(typeId)) {
      EXPECT_THAT(newElementsOfStage(stageId), Contains(typeId));
    }
  }
}

}  // namespace
}  // namespace app::lookup
