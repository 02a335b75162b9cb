/// Arithmetic on numbers that the server chose: it stops at the ends of the range and never overflows.
#pragma once

#include <cstdint>
#include <limits>

namespace app {

constexpr std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  using Limits = std::numeric_limits<std::int64_t>;
  if (b > 0 && a > Limits::max() - b) return Limits::max();
  if (b < 0 && a < Limits::min() - b) return Limits::min();
  return a + b;
}

constexpr std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b) {
  // The least number has no negative, so it is taken away in two steps.
  if (b == std::numeric_limits<std::int64_t>::min()) return saturatingAdd(saturatingAdd(a, -(b + 1)), 1);
  return saturatingAdd(a, -b);
}

}  // namespace app
