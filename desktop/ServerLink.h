/// Stands in for the connection to the game server: it keeps the subscriptions, for a feed to serve.
#pragma once

#include <map>
#include <string>

#include "app/data/Listeners.h"
#include "app/platform/Protocol.h"
#include "app/platform/Services.h"

namespace desktop {

class ServerLink : public app::platform::ProtoBridge, public app::platform::NetworkService {
 public:
  void reg_ntf(int id, app::platform::RecordHandler fn) override;
  /// On the desktop, custom data is JSON text.
  app::Value parse_zint_MailUserData(const app::Value& bytes) const override;
  void bindNotify(const std::string& name, app::platform::RecordHandler fn) override;

  /// Delivers a notification of either family. False when there is none of that name.
  bool notify(const std::string& name, const app::Value& record) const;

 private:
  std::map<int, app::data::Listeners> numbered_;
  std::map<std::string, app::data::Listeners> named_;
};

}  // namespace desktop
