/// The numbered messages of the game server's protocol. Their ids are in app/zint/.
#pragma once

#include <functional>

#include "app/platform/Callback.h"

namespace app::platform {

class ProtoBridge {
 public:
  virtual ~ProtoBridge() = default;

  /// For the rest of the run, calls `fn` with the decoded record of each notification `id`.
  virtual void reg_ntf(int id, RecordHandler fn) = 0;
  /// A mail's `customData` as a record that holds `mailuserdataunion`; nothing when it cannot be decoded.
  virtual Value parse_zint_MailUserData(const Value& bytes) const = 0;
};

/// Handed in by a caller who wants something fetched.
class RequestController {
 public:
  virtual ~RequestController() = default;

  /// Calls `onReply` once, after the answering notification has been dispatched.
  virtual void send(int messageId, const Value& request, std::function<void()> onReply) = 0;
};

}  // namespace app::platform
