/// What the player is shown of a stage's goals: their icons, goal texts and failure texts. A `code` is a
/// pass condition's `cond_type`; PassConditionIcon is the list of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/exported_data/PassConditionIcon.h"
#include "app/exported_data/PuzzlePassConfig.h"

namespace app::lookup {

/// Tells apart the looks of one target piece. It comes with the stage's board, not with the pass condition.
using PieceVariant = int;

/// The row's `IconPath` is empty for a goal that has no icon.
const exported_data::PassConditionIconRow* passConditionIcon(int code, PieceVariant variant);

/// The name as stored, with any trailing blank or note.
std::optional<std::string_view> passConditionName(int code);

/// Ascending. Not every code has a variant 0.
std::vector<PieceVariant> passConditionVariants(int code);

/// The texts of a condition, by the puzzle core's names for its kind and its target piece type (empty where
/// nothing is collected). `result` is the failure reason or the target's variant. Of several rows that match,
/// the first is taken: no kind at all gives the general error row.
const exported_data::PuzzlePassConfigRow* passConditionTexts(std::string_view condType,
                                                             std::string_view collectType, int result);

/// The goal text with the target number filled in, if it has a place for one.
std::string passGoalText(const exported_data::PuzzlePassConfigRow& texts, int target);

}  // namespace app::lookup
