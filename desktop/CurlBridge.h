/// The desktop's MsgBridge: multipart form posts through libcurl, which never block the frame loop.
///
/// It speaks only http and https, verifies certificates, and follows no redirect, which would carry the
/// headers to another host. Success is a 2xx answer of at most 1 MiB. A transfer may take as long as it
/// keeps moving; one that moves less than a byte a second for `silence`, or cannot connect within it, fails.
#pragma once

#include <chrono>
#include <list>
#include <memory>

#include "app/platform/Web.h"
#include "desktop/Console.h"

namespace desktop {

class CurlBridge : public app::platform::MsgBridge {
 public:
  explicit CurlBridge(Console& console, std::chrono::seconds silence = std::chrono::seconds(30));
  CurlBridge(const CurlBridge&) = delete;
  CurlBridge& operator=(const CurlBridge&) = delete;
  ~CurlBridge() override;

  /// Even a request that cannot be sent is answered only from a later update().
  void dispatch(int code, app::platform::WebRequest request) override;
  std::optional<app::Value> decodeJson(const std::string& text) const override;

  /// Moves the transfers along, and calls back for those that have ended.
  void update();
  /// Sleeps for that long, or until a transfer can move.
  void waitForTraffic(std::chrono::milliseconds atMost);

  bool isIdle() const { return transfers_.empty(); }
  bool hasFailed() const { return hasFailed_; }

 private:
  class Transfer;

  Console& console_;
  std::chrono::seconds silence_;
  void* multi_;
  std::list<std::unique_ptr<Transfer>> transfers_;
  bool hasFailed_ = false;
};

}  // namespace desktop
