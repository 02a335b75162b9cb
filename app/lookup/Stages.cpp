/*
 * Reads normal and elite stages from their two tables into one common `Stage`, on which the score
 * goal and star functions then work. The side tables are read directly by their keys, except that
 * the elements new on a stage need a reversed copy of the table, built on first use. Unknown ids
 * give nothing or an empty span.
 */
#include "app/lookup/Stages.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "app/export_stage_config/EliteStagesConfig.h"
#include "app/export_stage_config/NormalStageNewElemConfig.h"
#include "app/export_stage_config/NormalStageSubVersionConfig.h"

namespace app::lookup {
namespace {

using namespace export_stage_config;

template <class Row>
std::optional<Stage> toStage(const Row* row) {
  if (!row) return std::nullopt;
  Stage stage;
  // Decided at compile time, so a row type without these two fields still compiles. Its stages
  // keep the defaults, false and no seed.
  if constexpr (std::is_same_v<Row, NormalStagesConfigRow>) {
    stage.is_new_guide = row->is_new_guide == 1;
    stage.fix_puzzle_seed = row->fix_puzzle_seed;
  }
  stage.pass_condition = row->pass_condition;
  stage.puzzle_degree = row->puzzle_degree;
  stage.star1_score = row->star1_score;
  stage.star2_score = row->star2_score;
  stage.star3_score = row->star3_score;
  return stage;
}

}  // namespace

std::optional<Stage> stageById(int stageId) {
  // The id alone picks the table: 10000 is looked up as a normal stage, 10001 as an elite one.
  if (stageId >= kFirstEliteStageId) return toStage(EliteStagesConfig.find(stageId));
  return toStage(NormalStagesConfig.find(stageId));
}

const PassCondition* scoreGoalOf(const Stage& stage) {
  const auto goal = std::ranges::find(stage.pass_condition, PASS_CONDITION_SCORE, &PassCondition::cond_type);
  // The pointer leads to the element behind the span, not into `stage`, so it does not depend on
  // how long that `Stage` lives.
  return goal == stage.pass_condition.end() ? nullptr : &*goal;
}

int starsForScore(const Stage& stage, std::int64_t score) {
  // Tested from the top down, and reaching a score exactly is enough. With star scores of 100, 200
  // and 300, a score of 200 gives 2.
  if (score >= stage.star3_score) return 3;
  if (score >= stage.star2_score) return 2;
  return score >= stage.star1_score ? 1 : 0;
}

std::optional<int> subVersionOfStage(int stageId) {
  const auto* row = NormalStageSubVersionConfig.find(stageId);
  if (!row) return std::nullopt;
  return row->sub_version;
}

std::span<const int> firstStagesOfElement(int typeId) {
  const auto* row = NormalStageNewElemConfig.find(typeId);
  if (!row) return {};
  return row->stage_id_list;
}

std::span<const int> newElementsOfStage(int stageId) {
  static const auto byStage = [] {
    std::unordered_map<int, std::vector<int>> elements;
    for (const auto& row : NormalStageNewElemConfig) {
      // Turns the table round: an element 7 that lists stages 3 and 9 is added to the lists of
      // both stages. Each list follows the order of the table's rows.
      for (const int stage : row.stage_id_list) elements[stage].push_back(row.type_id);
    }
    return elements;
  }();
  const auto found = byStage.find(stageId);
  if (found == byStage.end()) return {};
  // The span points into the static map, which is not changed after it is built, so it stays valid
  // after the call.
  return found->second;
}

}  // namespace app::lookup
