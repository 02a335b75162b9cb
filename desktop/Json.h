/// Values to and from JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/value/Value.h"

namespace desktop {

enum class Constants {
  Keep,
  Resolve,  ///< {"const": NAME} reads as the number of that protocol constant.
};

/// Throws std::invalid_argument, which says what is wrong. An integer too long for 64 bits reads as text.
app::Value parseJson(std::string_view text, Constants constants = Constants::Keep);

/// Likewise, but answers nothing in place of throwing.
std::optional<app::Value> tryParseJson(std::string_view text, Constants constants = Constants::Keep);

/// Nothing when the value holds a text that is not UTF-8.
std::optional<std::string> toJson(const app::Value& value);

}  // namespace desktop
