#include "app/data_model/LotteryCommon/LotteryCommonCfgDataModel.h"

#include <algorithm>

namespace app::data_model {

LotteryCommonCfgDataModel::LotteryCommonCfgDataModel(const Value& record) {
  initLotteryCommonRewardPoolCfgDataModelList(record["reward_pool_cfg"]);
}

std::shared_ptr<LotteryCommonCfgDataModel::Pool>
LotteryCommonCfgDataModel::getCurrentGuaranteeRewardPoolCfgDataModel(std::int64_t current_lottery_num) const {
  for (const auto& pool : *rewardPoolCfgList_) {
    if (pool->getGuaranteedCount().roundedDown() > current_lottery_num) return pool;
  }
  return nullptr;
}

void LotteryCommonCfgDataModel::initLotteryCommonRewardPoolCfgDataModelList(const Value& data_list) {
  rewardPoolCfgList_ = makeModelList<Pool>(data_list);
  std::stable_sort(rewardPoolCfgList_->begin(), rewardPoolCfgList_->end(), [](const auto& a, const auto& b) {
    if (a->isGuaranteeValid() != b->isGuaranteeValid()) return a->isGuaranteeValid();
    return a->getGuaranteedCount().number() < b->getGuaranteedCount().number();
  });
}

}  // namespace app::data_model
