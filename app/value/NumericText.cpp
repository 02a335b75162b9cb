/*
 * Reads numbers strictly: apart from surrounding blanks, the whole text must be used up, or the
 * answer is nothing. parseInteger tries an exact integer parse first and falls back on parseNumber
 * and wholeNumber for other spellings.
 */
#include "app/value/NumericText.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace app {
namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<double> parseHexadecimal(std::string_view text) {
  const double sign = text.starts_with('-') ? -1 : 1;
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  if (!text.starts_with("0x") && !text.starts_with("0X")) return std::nullopt;
  const char* const end = text.data() + text.size();
  std::uint64_t magnitude = 0;
  const auto [stop, error] = std::from_chars(text.data() + 2, end, magnitude, 16);
  // A bare "0x" also stops at the end, so the error code is needed to refuse it, as it is for more
  // than 64 bits.
  if (stop != end || error != std::errc()) return std::nullopt;
  return sign * static_cast<double>(magnitude);
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
  text = trimmed(text);
  if (text.find_first_of("xX") != std::string_view::npos) return parseHexadecimal(text);
  // The phones' standard libraries have no from_chars for reals.
  std::istringstream stream{std::string(text)};
  stream.imbue(std::locale::classic());
  double number = 0;
  // Without the eof check, "12abc" would read as 12.
  if (!(stream >> number) || !stream.eof() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
  text = trimmed(text);
  const char* const end = text.data() + text.size();
  std::int64_t integer = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, integer);
  // Digits that run to the end are settled here without a detour through double, which would round
  // beyond 2^53. An overflowing "9223372036854775808" is refused; "12.0" and "+5" stop early and
  // go on below.
  if (stop == end) return error == std::errc() ? std::optional(integer) : std::nullopt;
  const auto number = parseNumber(text);
  return number ? wholeNumber(*number) : std::nullopt;
}

std::optional<std::int64_t> wholeNumber(double number) {
  // 2^63 is exact as a double while the greatest int64 is not, hence the strict upper bound. NaN
  // fails both comparisons.
  constexpr double kLimit = 0x1p63;
  if (number >= -kLimit && number < kLimit && std::trunc(number) == number) {
    return static_cast<std::int64_t>(number);
  }
  return std::nullopt;
}

}  // namespace app
