/// The desktop's start-up. It has no stages and no board, so it shows the switches and logs the rest.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "app/platform/Launcher.h"
#include "app/platform/Log.h"
#include "desktop/Console.h"

namespace desktop {

class DesktopLauncher : public app::platform::Launcher {
 public:
  DesktopLauncher(Console& console, app::platform::Log& log, std::function<void()> completeSetUp)
      : console_(console), log_(log), completeSetUp_(std::move(completeSetUp)) {}

  void seedRandom(std::int64_t seed) override { std::srand(static_cast<unsigned>(seed)); }
  void initMini() override { log_.print("client started"); }
  void initFull() override { completeSetUp_(); }

  void createGame(const app::platform::GameOptions& options) override {
    log_.print("game created: " + std::string(options.mode) + ", stage " + std::to_string(options.stageId));
  }

  void switchStage(std::string_view name,
                   const std::optional<app::platform::StageOptions>& /*options*/) override {
    console_.line("stage " + std::string(name));
    // There is nothing to download, so the update is over at once.
    if (name == "Update") initFull();
  }

 private:
  Console& console_;
  app::platform::Log& log_;
  std::function<void()> completeSetUp_;
};

}  // namespace desktop
