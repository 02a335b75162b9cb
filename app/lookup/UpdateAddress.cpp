/*
 * Fills the address patterns of an environment row by way of fillPlaceholders, which takes values
 * from left to right.
 */
#include "app/lookup/UpdateAddress.h"

#include "app/lookup/Text.h"

namespace app::lookup {

using exported_data::ResServerEnvConfigRow;

std::string androidUpdateListAddress(const ResServerEnvConfigRow& environment, const std::string& folder) {
  return fillPlaceholders(environment.AndroidRes, {folder});
}

std::string iosUpdateListAddress(const ResServerEnvConfigRow& environment, const std::string& folder) {
  return fillPlaceholders(environment.IOSRes, {folder});
}

std::string updatePackageAddress(const ResServerEnvConfigRow& environment, const std::string& folder,
                                 const std::string& package) {
  // The order matters: the pattern's first placeholder receives the folder, the second the
  // package.
  return fillPlaceholders(environment.ResUrl, {folder, package});
}

}  // namespace app::lookup
