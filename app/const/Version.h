/// The version of the native puzzle library that this layer goes with.
#pragma once

namespace app::Version {

inline constexpr int removelibVersion = 136571;

}  // namespace app::Version
