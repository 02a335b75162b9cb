/// The one place where text becomes a number, whatever the device's locale. Blanks around it are allowed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

/// A finite number: "12", "-0.5", "1e3", "0x1F".
std::optional<double> parseNumber(std::string_view text);

/// A whole number that fits 64 bits: "12", and also "12.0".
std::optional<std::int64_t> parseInteger(std::string_view text);

/// `number` as an integer, when it is whole and fits.
std::optional<std::int64_t> wholeNumber(double number);

}  // namespace app
