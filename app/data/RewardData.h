/// The reward pools that the server has announced, by source and pool id.
#pragma once

#include <cstdint>
#include <map>

#include "app/data/PersistentBase.h"
#include "app/data/Shared.h"

namespace app::data {

class RewardData : public PersistentBase {
 public:
  struct RewardSourceType {
    /// The closing rewards of the activity stages.
    static constexpr int RGS_NEW_ACT_STAGE_CLOSE_REWARD = 22;
  };

  void init() { rewardInfo.clear(); }
  void clear() override { init(); }

  void CS_REWARD_POOL_NTF(const Value& record);

  Value getRewardInfo(std::int64_t rewardSource, std::int64_t rewardPoolId) const;
  /// Null until a pool of that source has arrived.
  RecordMap getRewardSource(std::int64_t rewardSource) const { return valueAt(rewardInfo, rewardSource); }
  Value getActCloseRewardInfo(std::int64_t rewardId) const {
    return getRewardInfo(RewardSourceType::RGS_NEW_ACT_STAGE_CLOSE_REWARD, rewardId);
  }

  std::map<std::int64_t, RecordMap> rewardInfo;
};

}  // namespace app::data
