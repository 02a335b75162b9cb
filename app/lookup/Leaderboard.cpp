/*
 * Finds a leaderboard's settings through an index on its type and unpacks its refresh time from
 * text.
 */
#include "app/lookup/Leaderboard.h"

#include "app/lookup/Index.h"
#include "app/lookup/Text.h"

namespace app::lookup {

using exported_data::RankDataRow;

const RankDataRow* leaderboardByType(int rankType) {
  static const Index byType(exported_data::RankData, &RankDataRow::RankType);
  return byType.find(rankType);
}

std::optional<std::array<int, 4>> leaderboardRefreshTime(const RankDataRow& leaderboard) {
  const auto numbers = parseIntList(leaderboard.RefreshTime);
  // Exactly four numbers are required, which also keeps the reads below in bounds.
  if (!numbers || numbers->size() != 4) return std::nullopt;
  const auto& time = *numbers;
  return std::array{time[0], time[1], time[2], time[3]};
}

}  // namespace app::lookup
