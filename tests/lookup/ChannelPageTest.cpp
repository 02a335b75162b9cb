/*
 * Checks that a channel's page address is found by its number as well as by that number as text,
 * and that unknown or malformed ids find none.
 */
#include <string>

#include <gmock/gmock.h>

#include "app/exported_data/ChannelAddressConfig.h"
#include "app/lookup/ChannelPage.h"

namespace app::lookup {
namespace {

TEST(ChannelPage, EachChannelHasItsOwnPageByNumberOrText) {
  for (const auto& row : exported_data::ChannelAddressConfig) {
    const std::string id = std::to_string(row.channelId);
    // The address must repeat the channel's own number, so a row that was given another channel's
    // page fails.
    EXPECT_THAT(std::string(channelPageAddress(row.channelId).value()),
                testing::MatchesRegex("https://[^@]+/cp/a20240826js24ff/" + id + "/index\\.html"));
    EXPECT_EQ(channelPageAddress(id), row.Address);
  }
}

TEST(ChannelPage, OtherIdsHaveNone) {
  EXPECT_FALSE(channelPageAddress(0));
  // The last is 2002 when cut to 32 bits.
  for (const char* id : {"2003", "", "2002x", "2002.5", "4294969298"}) {
    EXPECT_FALSE(channelPageAddress(id)) << id;
  }
}

}  // namespace
}  // namespace app::lookup
