/*
 * Holds the one process-wide Platform, which install() sets and installed() hands out by
 * reference.
 */
#include "app/platform/Platform.h"

#include <optional>
#include <stdexcept>

namespace app::platform {
namespace {

std::optional<Platform> current;

}  // namespace

// Platform's members are references, which rule out assignment, so emplace builds it anew.
void install(const Platform& platform) { current.emplace(platform); }

const Platform& installed() {
  if (!current) throw std::logic_error("app::platform::install() has not been called");
  return *current;
}

}  // namespace app::platform
