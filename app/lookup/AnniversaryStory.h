/// The story that the anniversary lottery tells, a sentence at each step of a turn.
#pragma once

#include <optional>
#include <string_view>

namespace app::lookup {

/// Turns and steps count from 1.
std::optional<std::string_view> anniversaryStoryText(int turn, int step);

}  // namespace app::lookup
