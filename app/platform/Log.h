/// The client's log.
#pragma once

#include <string_view>

#include "app/value/Value.h"

namespace app::platform {

class Log {
 public:
  virtual ~Log() = default;

  /// A trace line.
  virtual void print(std::string_view line) = 0;
  /// An info entry.
  virtual void zuInfo(std::string_view marker, const Value& value) = 0;
};

}  // namespace app::platform
