/// The server protocol's message ids and constants, as C++ constants and by name.
#pragma once

#include <optional>
#include <string_view>

namespace app::zint {

#define ZINT_CONSTANT(name, number) inline constexpr int name = (number);
#include "app/zint/zint_macro_auto.inc"
#undef ZINT_CONSTANT

struct Constant {
  std::string_view name;
  int number;
};

inline constexpr Constant zint_macros[] = {
#define ZINT_CONSTANT(name, number) {#name, name},
#include "app/zint/zint_macro_auto.inc"
#undef ZINT_CONSTANT
};

constexpr std::optional<int> numberOf(std::string_view name) {
  for (const Constant& constant : zint_macros) {
    if (constant.name == name) return constant.number;
  }
  return std::nullopt;
}

}  // namespace app::zint
