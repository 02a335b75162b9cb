/// What this layer hands to the platform in order to be called back.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "app/value/Value.h"

namespace app::platform {

/// Names whom a registration belongs to. It is only ever compared.
using Owner = const void*;

using RecordHandler = std::function<void(const Value&)>;

/// A member of an object whose callbacks cannot all be withdrawn: they fall silent when the object is gone.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  /// Once the object is gone, the result does nothing and answers a default value.
  template <class Function>
  auto guard(Function function) const {
    return [alive = std::weak_ptr(token_), function = std::move(function)](const auto&... arguments) {
      using Result = decltype(function(arguments...));
      return alive.expired() ? Result() : function(arguments...);
    };
  }

 private:
  std::shared_ptr<int> token_ = std::make_shared<int>();
};

}  // namespace app::platform
