/// Values as text, for logs and form fields.
#pragma once

#include <string>
#include <string_view>

#include "app/value/Value.h"

namespace app {

/// A text as it is, a number in decimal, nothing as "nothing", a list or record with its content on one line.
std::string describe(const Value& value);

/// `text` with `replacement` in place of every `part`. What was put in is not searched again.
std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement);

}  // namespace app
