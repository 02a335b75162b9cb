/*
 * Fills printf-like placeholders with ready-made texts and reads integers from text. Filling moves
 * through the pattern from the left and uses up one value for each placeholder, so the caller has
 * already done any number formatting except zero padding. List parsing reads its pieces with the
 * single-number function.
 */
#include "app/lookup/Text.h"

#include <algorithm>

#include "app/value/Value.h"

namespace app::lookup {
namespace {

/// The placeholder at the start of `text`, or the empty text.
std::string_view leadingPlaceholder(std::string_view text) {
  if (!text.starts_with('%')) return {};
  // Skips digits and dots to reach the letter, so "%d", "%02d" and "%.1f" are recognised. "%%" and
  // "%5" are not: one has the wrong letter, the other has none.
  const std::size_t letter = text.find_first_not_of("0123456789.", 1);
  if (letter == std::string_view::npos ||
      std::string_view("sdf").find(text[letter]) == std::string_view::npos) {
    return {};
  }
  return text.substr(0, letter + 1);
}

std::size_t zeroPaddedWidth(std::string_view placeholder) {
  // Only the form "%0Nd" with a single digit N pads, so "%02d" gives 2. "%.1f" also has four
  // characters but fails the test for "0".
  const bool pads = placeholder.size() == 4 && placeholder[1] == '0' && placeholder[2] != '.';
  return pads ? placeholder[2] - '0' : 0;
}

}  // namespace

std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& values) {
  std::string filled;
  auto value = values.begin();
  while (!pattern.empty()) {
    const std::string_view placeholder = leadingPlaceholder(pattern);
    if (placeholder.empty() || value == values.end()) {
      filled += pattern.front();
      // "%%" becomes a single "%". A placeholder that no value is left for is copied as it stands,
      // character by character.
      pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
      continue;
    }
    // Taking the larger size first keeps the unsigned subtraction from going below zero. For
    // "%02d", "7" gets one zero and "123" none.
    filled.append(std::max(zeroPaddedWidth(placeholder), value->size()) - value->size(), '0');
    filled += *value++;
    pattern.remove_prefix(placeholder.size());
  }
  return filled;
}

std::optional<int> parseInt(std::string_view text) { return Value(std::string(text)).smallInteger(); }

std::optional<std::vector<int>> parseIntList(std::string_view text, char separator) {
  std::vector<int> numbers;
  // An empty text is an empty list, not a failed parse.
  if (text.empty()) return numbers;
  while (true) {
    const std::size_t end = text.find(separator);
    const auto number = parseInt(text.substr(0, end));
    // One piece that is no number fails the whole list; the numbers read so far are not returned.
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    if (end == std::string_view::npos) return numbers;
    text.remove_prefix(end + 1);
  }
}

}  // namespace app::lookup
