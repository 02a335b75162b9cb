/// The goals and star scores of normal and elite stages, and the side tables of the normal ones.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "app/export_stage_config/NormalStagesConfig.h"

namespace app::lookup {

using export_stage_config::PassCondition;

/// Every stage id below this one is a normal stage's.
inline constexpr int kFirstEliteStageId = 10001;

/// The `cond_type` of the score goal, which every stage has.
inline constexpr int PASS_CONDITION_SCORE = 1;

/// A stage of either kind. An elite stage is never a guide and has no fixed seed.
struct Stage {
  bool is_new_guide = false;
  std::optional<int> fix_puzzle_seed;
  std::span<const PassCondition> pass_condition;
  int puzzle_degree = 0;
  int star1_score = 0;
  int star2_score = 0;
  int star3_score = 0;
};

std::optional<Stage> stageById(int stageId);

/// The pass condition that asks for a score, wherever the stage lists it.
const PassCondition* scoreGoalOf(const Stage& stage);

/// From 0 to 3.
int starsForScore(const Stage& stage, std::int64_t score);

std::optional<int> subVersionOfStage(int stageId);

/// Where the player first meets a board element. `typeId` is the puzzle core's, not a pass-condition code.
std::span<const int> firstStagesOfElement(int typeId);

/// The type ids, ascending, of the board elements that the player first meets on a stage.
std::span<const int> newElementsOfStage(int stageId);

}  // namespace app::lookup
