/// Where the hot update finds its files. An environment is a row of ResServerEnvConfig, found by its exact
/// name; its `GlobalConfig` is an address as it stands. Folders and package names go in unescaped.
#pragma once

#include <string>

#include "app/exported_data/ResServerEnvConfig.h"

namespace app::lookup {

std::string androidUpdateListAddress(const exported_data::ResServerEnvConfigRow& environment,
                                     const std::string& folder);

std::string iosUpdateListAddress(const exported_data::ResServerEnvConfigRow& environment,
                                 const std::string& folder);

/// `package` is the archive's name without ".zip".
std::string updatePackageAddress(const exported_data::ResServerEnvConfigRow& environment,
                                 const std::string& folder, const std::string& package);

}  // namespace app::lookup
