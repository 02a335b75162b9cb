/// Readings of table texts: patterns with placeholders, and lists of numbers kept as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::lookup {

/// Puts `values` in place of the pattern's placeholders ("%s", "%d", "%02d", "%.1f"), from left to right.
/// "%%" is a percent sign, and "%02d" pads with zeros. Anything else stays as it stands, as does a
/// placeholder for which no value is left.
std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& values);

/// A whole number that fits an int. Spreadsheets store some as "11.0", which reads as 11.
std::optional<int> parseInt(std::string_view text);

/// The numbers of "4,5,6". The empty text is the empty list; one malformed item makes the answer nothing.
std::optional<std::vector<int>> parseIntList(std::string_view text, char separator = ',');

}  // namespace app::lookup
