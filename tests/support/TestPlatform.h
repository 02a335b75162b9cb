/// A platform for tests: the desktop's own hub, registry, scheduler and server link, a hand-set clock, and
/// recording fakes for the rest. Each test builds its own.
#pragma once

#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/platform/Platform.h"
#include "app/zint/zint_macro_auto.h"
#include "desktop/DesktopClock.h"
#include "desktop/EventHub.h"
#include "desktop/FrameScheduler.h"
#include "desktop/Json.h"
#include "desktop/ServerLink.h"
#include "desktop/Services.h"

namespace app {

/// For the messages of failed expectations.
inline void PrintTo(const Value& value, std::ostream* out) { *out << describe(value); }

}  // namespace app

namespace app::test {

using Lines = std::vector<std::string>;

// A line break ends a line and does not start another, so "a\n\nb\n" gives "a", "" and "b", and an
// empty text gives no lines.
inline Lines linesOf(const std::string& text) {
  Lines lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

/// Every notification, named or numbered.
inline Lines notificationNames() {
  // These two go by a text name and so are not among the numbered constants that the loop
  // collects.
  Lines names = {"vantro.CorvakConfigNtf", "vantro.EliteStageGlobalRankNtf"};
  for (const auto& constant : zint::zint_macros) {
    if (constant.name.ends_with("_NTF")) names.emplace_back(constant.name);
  }
  return names;
}

/// JSON as a feed has it, with {"const": NAME} for a protocol constant.
inline Value json(std::string_view text) { return desktop::parseJson(text, desktop::Constants::Resolve); }

/// Sets the process's time zone for as long as it lives.
class TimeZone {
 public:
  explicit TimeZone(const char* name) {
    // Copied into a string, because the pointer from getenv may no longer hold after the setenv
    // below. An unset TZ leaves `before_` empty, which the destructor must tell apart from a TZ
    // set to an empty text.
    if (const char* zone = std::getenv("TZ")) before_ = zone;
    setenv("TZ", name, 1);
    // The C library takes up the changed variable for certain only after tzset. The zone belongs
    // to the whole process, so objects of this class must end in the reverse order of their
    // making.
    tzset();
  }

  ~TimeZone() {
    before_ ? setenv("TZ", before_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> before_;
};

// Both kinds of message go into one list, so a test can check their order. A value is written out
// at once, and later changes to it do not show.
struct RecordingLog : platform::Log {
  void print(std::string_view line) override { lines.emplace_back(line); }
  void zuInfo(std::string_view marker, const Value& value) override {
    lines.push_back("[info] " + std::string(marker) + ' ' + describe(value));
  }

  Lines lines;
};

// Texts and tables are kept apart: `exists` and `readText` look only at `texts`, so a table that
// was written does not count as an existing text file.
struct MemoryFiles : platform::Files {
  std::string writablePath() const override { return "/writable/"; }
  std::string fullPath(const std::string& name) const override { return "/packaged/" + name; }
  bool exists(const std::string& path) const override { return texts.contains(path); }
  std::optional<std::string> readText(const std::string& path) const override {
    return exists(path) ? std::optional(texts.at(path)) : std::nullopt;
  }
  std::string GetFileFullPath(const std::string& logName) const override { return "/logs/" + logName; }
  bool writeTableToFile(const std::string& path, const Value& table) override {
    // While `isFull` is set, a write fails and the table stored before stays. A list or record is
    // kept as the same object and not as a snapshot, so changing it after the write changes the
    // stored table too.
    if (!isFull) tables[path] = table;
    return !isFull;
  }
  // A path that was never written reads as nothing, not as an empty record.
  Value readTableFromFile(const std::string& path) const override {
    return tables.contains(path) ? tables.at(path) : Value();
  }

  std::map<std::string, std::string> texts;
  std::map<std::string, Value> tables;
  bool isFull = false;
};

// One object plays both platform roles, so the answers of the two cannot disagree. Tests change
// the three fields to pose as another device.
struct FakeSystem : platform::SystemBridge, platform::PlatformUtil {
  int get_platform() const override { return platformNumber; }
  // The same number as the real one, so a test sets both at once.
  int get_fake_platform() const override { return platformNumber; }
  bool is_debug() const override { return debug; }
  std::string get_network_type() const override { return "wifi"; }
  std::string getPlatformName() const override { return "testbed"; }
  std::string GetUserDeviceName() const override { return deviceName; }
  std::string GetVersion() const override { return "1.2.3"; }
  std::string openid() const override { return "me"; }
  bool isMe(std::string_view other) const override { return other == "me"; }
  int GetAuthType() const override { return 7; }
  std::string GetPlatformDesc() const override { return "TestOS"; }

  int platformNumber = platform::kDesktopPc;
  bool debug = false;
  std::string deviceName = "Phone 1";
};

// Records what would be shown, in one list for each kind, so the order between a window and a
// notice is not kept.
struct RecordingScreens : platform::Screens, platform::MailUtil {
  void showWindow(const std::string& name, const Value& args) override { windows.emplace_back(name, args); }
  void showSimpleNotice(const std::string& title, const std::string& text) override {
    notices.push_back(title + ": " + text);
  }
  void updateHeadById(const std::string& openid, const Value& portrait) override {
    heads.push_back(openid + ' ' + describe(portrait));
  }
  std::string getTranslation(int textId) const override { return "text " + std::to_string(textId); }

  // A test's mail says itself how it is to be judged.
  bool IsUnknownMailType(const Value& mail) const override { return mail["unknown"] == Value(true); }
  bool IsAccessoryRetrievable(const Value& mail) const override { return mail["retrievable"] == Value(true); }

  std::vector<std::pair<std::string, Value>> windows;
  Lines notices;
  Lines heads;
};

// `steps` keeps the order of the calls, while `game` and `stage` hold only the options of the
// latest one.
struct RecordingLauncher : platform::Launcher {
  void seedRandom(std::int64_t seed) override { steps.push_back("seed " + std::to_string(seed)); }
  void initMini() override { steps.emplace_back("mini"); }
  void initFull() override { steps.emplace_back("full"); }
  void createGame(const platform::GameOptions& options) override {
    steps.emplace_back("game");
    game = options;
  }
  void switchStage(std::string_view name, const std::optional<platform::StageOptions>& options) override {
    steps.push_back("stage " + std::string(name));
    // A switch without options also clears those of the switch before, so a test never sees stale
    // ones.
    stage = options;
  }

  Lines steps;
  std::optional<platform::GameOptions> game;
  std::optional<platform::StageOptions> stage;
};

/// The registry starts empty: a test adds the services that it wants.
struct TestPlatform {
  /// The events, reminders and cancellations shown since the last call.
  Lines takeOutput() {
    // The lines are copied out before the stream is emptied, so each call returns just what came
    // since the one before. A test that is interested in later output can call this and drop the
    // result.
    Lines lines = linesOf(output.str());
    output.str("");
    return lines;
  }

  // Delivers the logout as an event through the hub, so the code under test hears of it through
  // its own listener.
  void logOut() { events.deliver("rpc_service", Value::record({{"cmd", "on_logout"}})); }

  // Members are built in the order in which they stand here. The console needs `output`, the hub
  // and the reminders need the console, and the reminders need the clock too, so moving one above
  // what it is given would hand it an object that is not yet built.
  std::ostringstream output;
  desktop::Console console{output};
  desktop::DesktopClock clock{1'800'000'000};
  MemoryFiles files;
  RecordingLog log;
  desktop::ServerLink server;
  desktop::EventHub events{console};
  desktop::FrameScheduler scheduler;
  desktop::ServiceRegistry services;
  desktop::Reminders reminders{clock, console};
  FakeSystem system;
  RecordingScreens screens;
  RecordingLauncher launcher;
  // Comes last because it is put together from the members above. `system` and `screens` stand
  // twice, as each of them fills two of the platform's places.
  const platform::Platform platform{clock,    files,  log,    server,  events,  scheduler,
                                    services, system, system, screens, screens, launcher};
};

}  // namespace app::test
