/*
 * Checks the update addresses built from the exported server environments: three known names lead
 * to the right folders and files, and near misses of names find nothing.
 */
#include <gmock/gmock.h>

#include "app/lookup/UpdateAddress.h"

namespace app::lookup {
namespace {

using exported_data::ResServerEnvConfig;

// The [^@]+ makes an address fail if its host still holds an unfilled @NAME@ mark.
auto isUpdateFile(const std::string& path) {
  return testing::MatchesRegex("https://[^@]+/tavrin/update/" + path);
}

TEST(UpdateAddress, FillsEachEnvironmentsPatternsFromLeftToRight) {
  const std::pair<const char*, std::string> cases[] = {
      {"FORMAL", "FORMAL"}, {"prebusiness", "DEV"}, {"yunying", "DEV"}};
  for (const auto& [name, root] : cases) {
    const auto* environment = ResServerEnvConfig.find(name);
    ASSERT_TRUE(environment) << name;
    EXPECT_THAT(std::string(environment->GlobalConfig), isUpdateFile(root + "/GlobalConfigMD5.ini"));
    EXPECT_THAT(androidUpdateListAddress(*environment, "v2"),
                isUpdateFile(root + "/v2/ResConfig_AndroidMD5.ini"));
    EXPECT_THAT(iosUpdateListAddress(*environment, "v2"), isUpdateFile(root + "/v2/ResConfig_IOSMD5.ini"));
    // The version "v%s" must come through as it is, so "maps" has to land in the pattern's own
    // placeholder.
    EXPECT_THAT(updatePackageAddress(*environment, "v%s", "maps"), isUpdateFile(root + "/v%s/maps.zip"));
  }
}

TEST(UpdateAddress, EnvironmentNamesAreExact) {
  for (const char* name : {"DEV", "formal", "PREBUSINESS", ""}) {
    EXPECT_FALSE(ResServerEnvConfig.find(name)) << name;
  }
}

}  // namespace
}  // namespace app::lookup
