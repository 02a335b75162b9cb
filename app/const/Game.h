/// Game-wide numbers.
#pragma once

namespace app::GameConst {

/// The weekly match's fixed id among the server's activity ids.
inline constexpr int WEEK_GAME_ID = 100000;

/// The two ways to buy more play in order to pass a stage.
namespace KeyForBuyStep {
inline constexpr int BuyStepForPassGame = 0;
inline constexpr int BuyTimeForPassGame = 3;
}  // namespace KeyForBuyStep

namespace Event {
inline constexpr int EVT_ENT_CancleBuyPuzzleStep = 373;
inline constexpr int EVT_ENT_CancelRestartStage = 374;
inline constexpr int EVT_ENT_BuyDogReviveSuccess = 375;
inline constexpr int EVT_ENT_BuyPuzzleToolBack = 342;
inline constexpr int EVT_ENT_BuyDiamondSuccess = 425;
}  // namespace Event

}  // namespace app::GameConst
