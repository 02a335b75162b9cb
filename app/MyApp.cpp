/*
 * Prepares the client and switches it to its first stage. startUp seeds the random numbers and
 * does the small initialisation on both paths, then either goes to the Update stage or hands over
 * to editorModeRun, which runs the full initialisation and creates a local game before it enters
 * the puzzle stage.
 */
#include "app/MyApp.h"

#include "app/exported_data/GameMode.h"

namespace app {
namespace {

constexpr const char* kEditorMarker = "./Documents/StartGameSetting.txt";
constexpr int kEditorStage = 1;

}  // namespace

MyApp::MyApp(platform::Launcher& launcher, const platform::Clock& clock, const platform::SystemBridge& system,
             const platform::Files& files)
    : launcher_(launcher), clock_(clock), system_(system), files_(files) {}

MyApp& MyApp::getInstance() {
  const platform::Platform& client = platform::installed();
  static MyApp instance(client.launcher, client.clock, client.system, client.files);
  return instance;
}

void MyApp::startUp() {
  launcher_.seedRandom(clock_.deviceTime());
  launcher_.initMini();
  // Both conditions must hold: the marker file has no effect on another platform.
  if (system_.get_platform() == platform::kDesktopPc && files_.exists(kEditorMarker)) {
    editorModeRun();
    return;
  }
  IS_ONLY_FOR_2_3_1 = true;
  launcher_.switchStage("Update", std::nullopt);
}

void MyApp::editorModeRun() {
  launcher_.initFull();

  platform::GameOptions game;
  game.mode = exported_data::GameMode::Adventure;
  game.stageId = kEditorStage;
  game.canEnterLocalMode = true;
  game.isLocalGame = true;
  launcher_.createGame(game);

  launcher_.switchStage("PuzzleGame",
                        platform::StageOptions{{true, true, std::nullopt}, {.stageId = kEditorStage}});
}

}  // namespace app
