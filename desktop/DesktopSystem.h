/// The PC's facts, and its one player.
#pragma once

#include <sys/utsname.h>

#include "app/const/Version.h"
#include "app/platform/System.h"

namespace desktop {

// Answers the platform layer's questions about the machine and the player. uname fills host_ once,
// in the constructor, so the strings built from it stay the same for the object's life.
class DesktopSystem : public app::platform::SystemBridge, public app::platform::PlatformUtil {
 public:
  explicit DesktopSystem(bool debug) : debug_(debug) { uname(&host_); }

  int get_platform() const override { return app::platform::kDesktopPc; }
  int get_fake_platform() const override { return app::platform::kDesktopPc; }
  bool is_debug() const override { return debug_; }
  std::string get_network_type() const override { return "LAN"; }
  std::string getPlatformName() const override { return "PC"; }
  std::string GetUserDeviceName() const override { return host_.machine; }
  std::string GetVersion() const override {
    return "desktop-" + std::to_string(app::Version::removelibVersion);
  }

  std::string openid() const override { return "desktop-player"; }
  // Compares through openid(), so the player's identity is stated in one place.
  bool isMe(std::string_view other) const override { return other == openid(); }
  int GetAuthType() const override { return 0; }
  // sysname is a char array: without the std::string, adding ' ' would move a pointer and not join
  // text.
  std::string GetPlatformDesc() const override { return std::string(host_.sysname) + ' ' + host_.release; }

 private:
  bool debug_;
  utsname host_{};
};

}  // namespace desktop
