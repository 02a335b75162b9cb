#include "app/data/Listeners.h"

namespace app::data {

void Listeners::add(platform::Owner owner, const Listener& listener) {
  for (const auto& slot : *slots_) {
    if (slot->owner == owner && slot->listener == listener) return;
  }
  auto slots = std::make_shared<Slots>(*slots_);
  slots->push_back(std::make_shared<Slot>(Slot{owner, listener}));
  slots_ = std::move(slots);
}

void Listeners::remove(platform::Owner owner, const std::optional<Listener>& listener) {
  // Held to the end: what a removed listener has captured may come back here from its destructor.
  const auto before = slots_;
  auto kept = std::make_shared<Slots>();
  for (const auto& slot : *before) {
    slot->removed = slot->owner == owner && (!listener || slot->listener == *listener);
    if (!slot->removed) kept->push_back(slot);
  }
  slots_ = std::move(kept);
}

void Listeners::notify(const Value& record) const {
  const auto slots = slots_;
  for (const auto& slot : *slots) {
    if (!slot->removed) (*slot->listener.function_)(record);
  }
}

}  // namespace app::data
