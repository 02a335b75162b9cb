/// The application object: takes the client from its launch to its first stage.
#pragma once

#include "app/platform/Platform.h"

namespace app {

/// Set by a normal start just before its stage switch, never by the editor mode.
inline bool IS_ONLY_FOR_2_3_1 = false;

class MyApp {
 public:
  MyApp(platform::Launcher& launcher, const platform::Clock& clock, const platform::SystemBridge& system,
        const platform::Files& files);
  static MyApp& getInstance();

  /// Call once, at launch. Enters the hot-update stage or, on a PC with the marker file, the editor mode.
  void startUp();

 private:
  void editorModeRun();

  platform::Launcher& launcher_;
  const platform::Clock& clock_;
  const platform::SystemBridge& system_;
  const platform::Files& files_;
};

}  // namespace app
