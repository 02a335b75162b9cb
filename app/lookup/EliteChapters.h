/// Elite stages by chapter and place in the chapter, both counted from 1. A place outside 1 to 6 names no
/// stage: it never spills into a neighbouring chapter.
#pragma once

#include <optional>
#include <span>

#include "app/exported_data/EliteLevelMapConfig.h"
#include "app/exported_data/EliteStageReward.h"

namespace app::lookup {

inline constexpr int kStagesPerEliteChapter = 6;

/// Where the stage stands on its chapter's map.
const exported_data::EliteLevelMapConfigRow* eliteNode(int chapter, int place);

/// In place order.
std::span<const exported_data::EliteLevelMapConfigRow> eliteNodesOfChapter(int chapter);

const exported_data::EliteStageRewardRow* eliteReward(int chapter, int place);

/// The id under which stageById() finds the stage's goals.
std::optional<int> eliteStageId(int chapter, int place);

}  // namespace app::lookup
