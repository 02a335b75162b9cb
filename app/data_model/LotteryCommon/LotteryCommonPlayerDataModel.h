/// A player's state in a lottery: draw counters, and the rewards won and the draws in the record's order.
#pragma once

#include "app/data_model/LotteryCommon/LotteryCommonRecordDataModel.h"
#include "app/data_model/LotteryCommon/LotteryCommonRewardDataModel.h"

namespace app::data_model {

class LotteryCommonPlayerDataModel : public WithEmptyDataModel<LotteryCommonPlayerDataModel> {
 public:
  explicit LotteryCommonPlayerDataModel(const Value& record)
      : lottery_num_(fieldOr(record, "lottery_num", -1)),
        lottery_total_num_(fieldOr(record, "lottery_total_num", -1)) {
    initLotteryCommonRewardDataModelList(record["reward_info"]);
    initLotteryCommonRecordDataModelList(record["record_info"]);
  }

  Value getLotteryNum() const { return lottery_num_; }
  Value getLotteryTotalNum() const { return lottery_total_num_; }
  ModelList<LotteryCommonRewardDataModel> getLotteryCommonRewardList() const { return reward_infoList_; }
  ModelList<LotteryCommonRecordDataModel> getLotteryCommonRecordList() const { return record_infoList_; }

  void initLotteryCommonRewardDataModelList(const Value& data_list) {
    reward_infoList_ = makeModelList<LotteryCommonRewardDataModel>(data_list);
  }
  void initLotteryCommonRecordDataModelList(const Value& data_list) {
    record_infoList_ = makeModelList<LotteryCommonRecordDataModel>(data_list);
  }

 private:
  Value lottery_num_;
  Value lottery_total_num_;
  ModelList<LotteryCommonRewardDataModel> reward_infoList_;
  ModelList<LotteryCommonRecordDataModel> record_infoList_;
};

}  // namespace app::data_model
