/// One reward pool of a lottery.
#pragma once

#include "app/data_model/DataModel.h"

namespace app::data_model {

class LotteryCommonRewardPoolCfgDataModel : public WithEmptyDataModel<LotteryCommonRewardPoolCfgDataModel> {
 public:
  explicit LotteryCommonRewardPoolCfgDataModel(const Value& record)
      : id_(fieldOr(record, "id", -1)),
        lottery_type_(fieldOr(record, "lottery_type", -1)),
        lottery_child_type_(fieldOr(record, "lottery_child_type", -1)),
        desc_(fieldOr(record, "desc", "")),
        reward_id_(fieldOr(record, "reward_id", -1)),
        guaranteed_rule_id_(fieldOr(record, "guaranteed_rule_id", -1)),
        guaranteed_count_(fieldOr(record, "guaranteed_count", -1)),
        quality_(fieldOr(record, "quality", -1)) {}

  Value getId() const { return id_; }
  Value getLotteryType() const { return lottery_type_; }
  Value getLotteryChildType() const { return lottery_child_type_; }
  Value getDesc() const { return desc_; }
  Value getRewardId() const { return reward_id_; }
  Value getGuaranteedRuleId() const { return guaranteed_rule_id_; }
  /// The number of draws at which the guarantee falls.
  Value getGuaranteedCount() const { return guaranteed_count_; }
  Value getQuality() const { return quality_; }

  /// Only a count of 0 means no guarantee; a missing count is -1, and valid.
  bool isGuaranteeValid() const { return guaranteed_count_.number() != 0; }

 private:
  Value id_;
  Value lottery_type_;
  Value lottery_child_type_;
  Value desc_;
  Value reward_id_;
  Value guaranteed_rule_id_;
  Value guaranteed_count_;
  Value quality_;
};

}  // namespace app::data_model
