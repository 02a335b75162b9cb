/*
 * Looks up a channel's page by the table's key; the text form only parses the id and hands it to
 * the numeric form.
 */
#include "app/lookup/ChannelPage.h"

#include "app/exported_data/ChannelAddressConfig.h"
#include "app/lookup/Text.h"

namespace app::lookup {

std::optional<std::string_view> channelPageAddress(int channelId) {
  const auto* row = exported_data::ChannelAddressConfig.find(channelId);
  if (!row) return std::nullopt;
  return row->Address;
}

std::optional<std::string_view> channelPageAddress(std::string_view channelId) {
  const auto id = parseInt(channelId);
  // Text that is no number gives the same answer as an unknown channel.
  return id ? channelPageAddress(*id) : std::nullopt;
}

}  // namespace app::lookup
