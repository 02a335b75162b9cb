/*
 * Finds a stage's reward and festival collection rows through indexes over the stage id column,
 * each built on first use, and gives null where there is no row.
 */
#include "app/lookup/StageRewards.h"

#include "app/lookup/Index.h"

namespace app::lookup {

using namespace exported_data;

const PuzzleStageGoldBonusRow* baseRewardOfStage(int stageId) {
  static const Index byStage(PuzzleStageGoldBonus, &PuzzleStageGoldBonusRow::StageID);
  return byStage.find(stageId);
}

const ChessCollectStageConfRow* festivalCollectionOfStage(int stageId) {
  static const Index byStage(ChessCollectStageConf, &ChessCollectStageConfRow::StageId);
  return byStage.find(stageId);
}

}  // namespace app::lookup
