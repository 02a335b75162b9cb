/// A name from the feed or a setting, as a message quotes it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace desktop {

/// The name, or its beginning and "..." when it is long. No character is cut in two.
inline std::string shortName(std::string_view name) {
  constexpr std::size_t kShown = 64;
  if (name.size() <= kShown) return std::string(name);
  std::size_t end = kShown;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return std::string(name.substr(0, end)) + "...";
}

}  // namespace desktop
