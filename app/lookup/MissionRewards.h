/// What quest elements pay. Every function takes a pool id, an element's `QuestRewardId`; 0 names no pool.
#pragma once

#include <span>
#include <vector>

#include "app/exported_data/MissionRewardConfig.h"
#include "app/lookup/GoodsAddress.h"

namespace app::lookup {

const exported_data::MissionRewardConfigRow* missionRewardPoolById(int rewardId);

/// The pool's first `Count` slots. Only its place tells an entry from an empty slot: hearts have the address
/// 0/0/0, and an amount may be 0.
std::span<const exported_data::MissionRewardData> missionRewardEntries(int rewardId);

/// Those entries as a reward list shows them. No chance is drawn: a rare entry is listed like a sure one.
std::vector<RewardItem> missionRewardItems(int rewardId);

}  // namespace app::lookup
