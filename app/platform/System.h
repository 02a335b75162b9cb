/// Facts on the device, the build and the logged-in player. A text that is not known is empty.
#pragma once

#include <string>
#include <string_view>

namespace app::platform {

inline constexpr int kAndroid = 1;
inline constexpr int kDesktopPc = 2;

class SystemBridge {
 public:
  virtual ~SystemBridge() = default;

  virtual int get_platform() const = 0;
  /// The platform by which store scores are indexed.
  virtual int get_fake_platform() const = 0;
  virtual bool is_debug() const = 0;
  virtual std::string get_network_type() const = 0;

  /// LogUploadUtil.
  virtual std::string getPlatformName() const = 0;
  /// vantroplatform: the device's model.
  virtual std::string GetUserDeviceName() const = 0;
  /// The game's version.
  virtual std::string GetVersion() const = 0;
};

class PlatformUtil {
 public:
  virtual ~PlatformUtil() = default;

  /// The text by which the server names the player.
  virtual std::string openid() const = 0;
  virtual bool isMe(std::string_view openid) const = 0;
  /// How the player logged in.
  virtual int GetAuthType() const = 0;
  /// Describes the operating system.
  virtual std::string GetPlatformDesc() const = 0;
};

}  // namespace app::platform
