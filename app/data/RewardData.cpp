/*
 * Files each reward pool under its source and then its id; a pool sent again replaces the former
 * one.
 */
#include "app/data/RewardData.h"

namespace app::data {

void RewardData::CS_REWARD_POOL_NTF(const Value& record) {
  const auto source = record["RewardSource"].integer();
  const auto poolId = record["RewardPoolId"].integer();
  if (!source || !poolId) return;
  // A new source starts with a null map, so one is made first.
  RecordMap& pools = rewardInfo[*source];
  if (!pools) pools = newRecordMap();
  (*pools)[*poolId] = record;
}

Value RewardData::getRewardInfo(std::int64_t rewardSource, std::int64_t rewardPoolId) const {
  const RecordMap pools = getRewardSource(rewardSource);
  return pools ? valueAt(*pools, rewardPoolId) : Value();
}

}  // namespace app::data
