/// The service registry, and the desktop's push and map-animation services.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "app/platform/Clock.h"
#include "app/platform/Log.h"
#include "app/platform/Services.h"
#include "desktop/Console.h"

namespace desktop {

class ServiceRegistry : public app::platform::ServiceManager {
 public:
  template <class S>
  void add(S& service) {
    services_[S::kName] = &service;
  }

  app::platform::Service* getService(std::string_view name) const override {
    return services_.contains(name) ? services_.at(name) : nullptr;
  }

 private:
  std::map<std::string_view, app::platform::Service*> services_;
};

/// Shows each call, and keeps what is pending.
class Reminders : public app::platform::PushService {
 public:
  using Key = std::pair<std::int64_t, std::string>;  ///< Type and tag.

  Reminders(const app::platform::Clock& clock, Console& console) : clock_(clock), console_(console) {}

  void registerLocalNotification(std::int64_t type, const std::string& tag, std::int64_t secondsFromNow,
                                 const std::string& text) override;
  void cancelLocalNotifation(std::int64_t type, const std::string& tag) override;
  void cancelAllNotification() override;

  /// The seconds left for each reminder that is not yet due.
  std::map<Key, std::int64_t> pending() const;

 private:
  const app::platform::Clock& clock_;
  Console& console_;
  std::map<Key, std::int64_t> dueTimes_;
};

/// The desktop draws no map, so there is only the call to note.
class UnlockMapAnimation : public app::platform::UnlockMapAnimoService {
 public:
  explicit UnlockMapAnimation(app::platform::Log& log) : log_(log) {}

  void clear() override { log_.print("UnlockMapAnimo:clear"); }

 private:
  app::platform::Log& log_;
};

}  // namespace desktop
