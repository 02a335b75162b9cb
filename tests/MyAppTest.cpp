/*
 * Tests how the app starts: into the update stage, or straight into a local game when a PC has the
 * marker file. Launch runs the whole start in its constructor on fakes that record the calls, and
 * the tests then read those records. The flag IS_ONLY_FOR_2_3_1 is global, so its value carries
 * over from one start to the next unless it is reset.
 */
#include <gtest/gtest.h>

#include "app/MyApp.h"
#include "tests/support/TestPlatform.h"

namespace app::test {
namespace {

constexpr const char* kMarker = "./Documents/StartGameSetting.txt";

// Notes the paths asked for, in a mutable member because exists() is const.
struct WatchedFiles : MemoryFiles {
  bool exists(const std::string& path) const override {
    tested.push_back(path);
    return MemoryFiles::exists(path);
  }

  mutable Lines tested;
};

struct WatchingLauncher : RecordingLauncher {
  void switchStage(std::string_view name, const std::optional<platform::StageOptions>& options) override {
    // Read before the call is passed on, to prove that the flag is already set when the stage
    // changes and not just afterwards.
    flagAtSwitch = IS_ONLY_FOR_2_3_1;
    RecordingLauncher::switchStage(name, options);
  }

  bool flagAtSwitch = false;
};

struct Launch {
  Launch(int platformNumber, const char* file) {
    // Without this reset, a start in the update stage would leave the flag true for the next test.
    IS_ONLY_FOR_2_3_1 = false;
    system.platformNumber = platformNumber;
    // The file is empty, as its presence alone counts.
    files.texts[file] = "";
    // The app is a temporary; what it did stays in the members. The clock stands at 1234, which is
    // the seed the tests expect.
    MyApp(launcher, clock, system, files).startUp();
  }

  desktop::DesktopClock clock{1234};
  FakeSystem system;
  WatchedFiles files;
  WatchingLauncher launcher;
};

TEST(MyApp, EntersTheUpdateUnlessAPcHasTheMarker) {
  // Platform 2 is the PC and looks for the marker. The others must not even ask for it, hence
  // their empty lists.
  const struct {
    int platformNumber;
    const char* file;
    Lines tested;
  } cases[] = {{2, "./Documents/Other.txt", {kMarker}}, {1, kMarker, {}}, {0, kMarker, {}}, {3, kMarker, {}}};
  for (const auto& [platformNumber, file, tested] : cases) {
    SCOPED_TRACE(platformNumber);
    const Launch launch(platformNumber, file);
    EXPECT_EQ(launch.launcher.steps, (Lines{"seed 1234", "mini", "stage Update"}));
    EXPECT_FALSE(launch.launcher.stage);
    EXPECT_TRUE(launch.launcher.flagAtSwitch);
    EXPECT_EQ(launch.files.tested, tested);
  }
}

TEST(MyApp, PlaysTheFirstStageLocallyInTheEditorMode) {
  const Launch launch(2, kMarker);
  EXPECT_EQ(launch.launcher.steps, (Lines{"seed 1234", "mini", "full", "game", "stage PuzzleGame"}));
  EXPECT_FALSE(IS_ONLY_FOR_2_3_1);
  EXPECT_EQ(launch.launcher.game, (platform::GameOptions{.mode = "Adventure",
                                                         .stageId = 1,
                                                         .cutPrice = false,
                                                         .isUseTalent = false,
                                                         .items = std::nullopt,
                                                         .timeLimitedItems = std::nullopt,
                                                         .isUseLimiteHeart = false,
                                                         .useFreeBrush = false,
                                                         .canEnterLocalMode = true,
                                                         .isLocalGame = true}));
  EXPECT_EQ(launch.launcher.stage, (platform::StageOptions{{true, true, std::nullopt}, {1, false, false}}));
}

TEST(MyApp, TheOneInstanceStartsOnTheInstalledPlatform) {
  // Static, because the one instance keeps using the installed platform after this test has
  // returned.
  static TestPlatform client;
  platform::install(client.platform);
  EXPECT_EQ(&MyApp::getInstance(), &MyApp::getInstance());
  MyApp::getInstance().startUp();
  EXPECT_EQ(client.launcher.steps.back(), "stage Update");
}

}  // namespace
}  // namespace app::test
