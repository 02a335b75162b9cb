/// A lottery's reward pools, in the order in which their guarantees fall.
#pragma once

#include <cstdint>

#include "app/data_model/LotteryCommon/LotteryCommonRewardPoolCfgDataModel.h"

namespace app::data_model {

class LotteryCommonCfgDataModel : public WithEmptyDataModel<LotteryCommonCfgDataModel> {
 public:
  using Pool = LotteryCommonRewardPoolCfgDataModel;

  explicit LotteryCommonCfgDataModel(const Value& record);

  /// By ascending guarantee count; the pools without a guarantee come last.
  ModelList<Pool> getLotteryCommonRewardPoolCfgList() const { return rewardPoolCfgList_; }
  /// The pool whose guarantee comes next after that many draws, or null.
  std::shared_ptr<Pool> getCurrentGuaranteeRewardPoolCfgDataModel(std::int64_t current_lottery_num) const;
  void initLotteryCommonRewardPoolCfgDataModelList(const Value& data_list);

 private:
  ModelList<Pool> rewardPoolCfgList_;
};

}  // namespace app::data_model
