/// The desktop client: the platform put together, and the frame loop.
#pragma once

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "app/DebugRunHooks.h"
#include "desktop/Catalogue.h"
#include "desktop/ConsoleScreens.h"
#include "desktop/CurlBridge.h"
#include "desktop/DesktopClock.h"
#include "desktop/DesktopFiles.h"
#include "desktop/DesktopLauncher.h"
#include "desktop/DesktopSystem.h"
#include "desktop/EventHub.h"
#include "desktop/FeedLine.h"
#include "desktop/FrameScheduler.h"
#include "desktop/LineReader.h"
#include "desktop/LogFile.h"
#include "desktop/ServerLink.h"
#include "desktop/Services.h"
#include "desktop/TrackerSettings.h"

namespace desktop {

struct Options {
  std::optional<std::string> feed;
  std::optional<std::int64_t> now;
  bool debug = false;
  bool verbose = false;
};

/// It installs itself as the platform of the layer's singletons, so a process has only one.
class Client {
 public:
  explicit Client(Options options);

  /// Starts the application and plays the feed. False when a line could not be used or a request failed.
  bool run();

 private:
  void completeSetUp();
  /// False when no line was due.
  bool playNextLine(LineReader& feed);
  void play(const FeedLine& line);
  void callHook(const std::string& name);
  void frame();
  bool isWaiting() const { return clock_.time_now() < waitUntil_; }

  const Options options_;
  Console console_{std::cout};
  Console errors_{std::cerr};
  DesktopClock clock_{options_.now};
  DesktopFiles files_;
  LogFile log_{files_.GetFileFullPath("client.log"), options_.verbose ? &std::cerr : nullptr};
  ServerLink server_;
  EventHub events_{console_};
  FrameScheduler scheduler_;
  ServiceRegistry services_;
  Reminders reminders_{clock_, console_};
  UnlockMapAnimation unlockMapAnimation_{log_};
  DesktopSystem system_{options_.debug};
  ConsoleScreens screens_{console_, log_};
  Catalogue catalogue_;
  DesktopLauncher launcher_{console_, log_, [this] { completeSetUp(); }};
  CurlBridge web_{console_};
  const app::platform::Platform platform_{clock_,    files_,  log_,    server_,  events_,    scheduler_,
                                          services_, system_, system_, screens_, catalogue_, launcher_};
  const TrackerSettings tracker_ = TrackerSettings::fromEnvironment();
  app::DebugRunHooks hooks_{platform_, web_, catalogue_, tracker_.values};

  double lastFrame_ = clock_.time_now();
  double waitUntil_ = 0;
  bool hasBadLine_ = false;
};

}  // namespace desktop
