/// One entry of a lottery's list of draws.
#pragma once

#include "app/data_model/DataModel.h"

namespace app::data_model {

class LotteryCommonRecordDataModel : public WithEmptyDataModel<LotteryCommonRecordDataModel> {
 public:
  explicit LotteryCommonRecordDataModel(const Value& record)
      : reward_id_(fieldOr(record, "reward_id", -1)),
        record_time_(fieldOr(record, "record_time", 0)),
        role_name_(fieldOr(record, "role_name", "")),
        redpacket_url_(fieldOr(record, "redpacket_url", "")) {}

  Value getRewardId() const { return reward_id_; }
  Value getRecordTime() const { return record_time_; }
  /// Who drew. The player's own draws need no name.
  Value getRoleName() const { return role_name_; }
  Value getRedpacketUrl() const { return redpacket_url_; }

 private:
  Value reward_id_;
  Value record_time_;
  Value role_name_;
  Value redpacket_url_;
};

}  // namespace app::data_model
