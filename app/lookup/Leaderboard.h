/// The refresh, cache and masking settings of each leaderboard type. The pages that the server sends are
/// kept by data::RankData, which shares only its name with this table.
#pragma once

#include <array>
#include <optional>

#include "app/exported_data/RankData.h"

namespace app::lookup {

/// The table is keyed by row number, so RankData.find(rankType) may answer another type's row.
const exported_data::RankDataRow* leaderboardByType(int rankType);

/// The four numbers of `RefreshTime`, whose meaning depends on `RefreshTimeType`.
std::optional<std::array<int, 4>> leaderboardRefreshTime(const exported_data::RankDataRow& leaderboard);

}  // namespace app::lookup
