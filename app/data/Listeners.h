/// A list of listeners that survives their adding, removing and dispatching from inside a dispatch.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/platform/Callback.h"

namespace app::data {

/// A function with an identity: a copy is the same listener. Keep one in order to remove it later.
class Listener {
 public:
  template <std::invocable<const Value&> Function>
  Listener(Function function) : function_(std::make_shared<platform::RecordHandler>(std::move(function))) {}

  bool operator==(const Listener&) const = default;

 private:
  friend class Listeners;

  std::shared_ptr<platform::RecordHandler> function_;
};

class Listeners {
 public:
  /// A listener is held once for each owner.
  void add(platform::Owner owner, const Listener& listener);
  /// Removes that listener of the owner or, given none, all of them.
  void remove(platform::Owner owner, const std::optional<Listener>& listener = std::nullopt);
  /// One added meanwhile waits for the next dispatch; one removed meanwhile is not called.
  void notify(const Value& record) const;
  bool isEmpty() const { return slots_->empty(); }

 private:
  struct Slot {
    platform::Owner owner;
    Listener listener;
    bool removed = false;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  /// Replaced and never changed, so that a dispatch can hold on to it without a copy.
  std::shared_ptr<const Slots> slots_ = std::make_shared<const Slots>();
};

}  // namespace app::data
