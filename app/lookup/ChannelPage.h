/// The web page of each distribution channel.
#pragma once

#include <optional>
#include <string_view>

namespace app::lookup {

std::optional<std::string_view> channelPageAddress(int channelId);

/// For an id that arrives as text, such as "2002".
std::optional<std::string_view> channelPageAddress(std::string_view channelId);

}  // namespace app::lookup
