/// The event hub. Handlers run at once, in the order of their registration.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "app/data/Listeners.h"
#include "app/platform/Events.h"
#include "desktop/Console.h"

namespace desktop {

class EventHub : public app::platform::EventManager {
 public:
  explicit EventHub(Console& console) : console_(console) {}

  void registerEvent(const std::string& name, app::platform::Owner owner,
                     app::platform::RecordHandler fn) override {
    handlers_[name].add(owner, std::move(fn));
  }

  void dispatchEvent(const std::string& name, const app::Value& args) override {
    console_.line("event " + name);
    deliver(name, args);  // an event that nobody listens for is dropped
  }

  void unRegisterEventsOfRef(app::platform::Owner owner) override {
    for (auto& [name, handlers] : handlers_) handlers.remove(owner);
  }

  /// For an event that comes from outside the layer, and so is not shown. False when nothing listens for it.
  bool deliver(const std::string& name, const app::Value& args) {
    const auto found = handlers_.find(name);
    if (found == handlers_.end() || found->second.isEmpty()) return false;
    found->second.notify(args);
    return true;
  }

 private:
  Console& console_;
  std::map<std::string, app::data::Listeners> handlers_;
};

}  // namespace desktop
