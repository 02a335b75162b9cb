/// The bug tracker's settings, from the environment. None has a built-in value.
#pragma once

#include <cstdlib>
#include <string>

#include "app/DebugRunHooks.h"

namespace desktop {

struct TrackerSettings {
  app::BugTrackerSettings values;
  std::string missing;  ///< The variables that are unset or empty, each after a blank.

  static TrackerSettings fromEnvironment() {
    TrackerSettings settings;
    const auto read = [&](const std::string& name) -> std::string {
      const char* value = std::getenv(name.c_str());
      if (value && *value) return value;
      settings.missing += ' ' + name;
      return "";
    };
    settings.values = {read("BUG_TRACKER_URL"), read("BUG_TRACKER_USER"), read("BUG_TRACKER_PASSWORD"),
                       read("BUG_TRACKER_WORKSPACE"), read("BUG_TRACKER_REPORTER")};
    if (settings.values.url.ends_with('/')) settings.values.url.pop_back();
    return settings;
  }
};

}  // namespace desktop
