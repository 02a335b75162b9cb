/*
 * Finds a reward pool, cuts its fixed slots down to the filled ones and copies those into reward
 * items, each function building on the one before it. An unknown pool id ends as an empty result.
 */
#include "app/lookup/MissionRewards.h"

#include <algorithm>

namespace app::lookup {

const exported_data::MissionRewardConfigRow* missionRewardPoolById(int rewardId) {
  return exported_data::MissionRewardConfig.find(rewardId);
}

std::span<const exported_data::MissionRewardData> missionRewardEntries(int rewardId) {
  const auto* pool = missionRewardPoolById(rewardId);
  if (!pool) return {};
  const auto slots = pool->MissionRewardData;
  // `Count` is capped by the number of slots, because `first` must not be asked for more than
  // there are.
  return slots.first(std::min(static_cast<std::size_t>(pool->Count), slots.size()));
}

std::vector<RewardItem> missionRewardItems(int rewardId) {
  std::vector<RewardItem> items;
  for (const auto& entry : missionRewardEntries(rewardId)) {
    items.push_back({entry.GoodsType, entry.GoodsSubType, entry.GoodsId, entry.Num});
  }
  return items;
}

}  // namespace app::lookup
