/// The steps of the client's start-up, which MyApp puts in order.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace app::platform {

struct GameOptions {
  std::string_view mode;  ///< A name of GameMode.
  int stageId = 0;
  bool cutPrice = false;
  bool isUseTalent = false;
  std::optional<std::vector<int>> items;
  std::optional<std::vector<int>> timeLimitedItems;
  bool isUseLimiteHeart = false;
  bool useFreeBrush = false;
  bool canEnterLocalMode = false;
  bool isLocalGame = false;

  bool operator==(const GameOptions&) const = default;
};

struct StageArgs {
  int stageId = 0;
  bool isRecoverStage = false;
  bool isUseTalent = false;

  bool operator==(const StageArgs&) const = default;
};

/// What may follow a stage's name in a switch. The meaning of the three flags is the stage manager's.
struct StageOptions {
  std::optional<bool> flags[3];
  StageArgs args;

  bool operator==(const StageOptions&) const = default;
};

class Launcher {
 public:
  virtual ~Launcher() = default;

  virtual void seedRandom(std::int64_t seed) = 0;
  /// MiniInitializer: the least set-up. Afterwards the stage manager is ready.
  virtual void initMini() = 0;
  /// FullInitializer: completes the set-up. Afterwards the puzzle game service is ready.
  virtual void initFull() = 0;
  /// PuzzleGameService.
  virtual void createGame(const GameOptions& options) = 0;
  /// StageManager, also known as StageMgr: replaces the running stage.
  virtual void switchStage(std::string_view name, const std::optional<StageOptions>& options) = 0;
};

}  // namespace app::platform
