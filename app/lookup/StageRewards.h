/// What a normal stage yields. Both tables are keyed by row number, which is not the stage id.
#pragma once

#include "app/exported_data/ChessCollectStageConf.h"
#include "app/exported_data/PuzzleStageGoldBonus.h"

namespace app::lookup {

/// Base gold and experience. Most stages after 334 have no row, and there is no default.
const exported_data::PuzzleStageGoldBonusRow* baseRewardOfStage(int stageId);

/// Null for a stage that takes no part in the festival chess-piece collection.
const exported_data::ChessCollectStageConfRow* festivalCollectionOfStage(int stageId);

}  // namespace app::lookup
