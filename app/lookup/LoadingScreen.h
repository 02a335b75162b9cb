/// What a loading screen may show. The screen itself does the drawing.
#pragma once

#include <optional>
#include <vector>

namespace app::lookup {

/// Keys of the three pool tables, in stored order and with their repeats. Where there are pictures, the nth
/// goes with the nth text.
struct LoadingPools {
  std::vector<int> backgrounds;
  std::vector<int> texts;
  std::vector<int> pictures;
};

std::optional<LoadingPools> loadingPoolsOf(int loadType);

/// The id to translate for an entry of the text pool.
std::optional<int> loadingTextId(int poolId);

}  // namespace app::lookup
