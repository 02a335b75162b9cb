/// A reward that the player has won in a lottery, with its counters.
#pragma once

#include "app/data_model/DataModel.h"

namespace app::data_model {

class LotteryCommonRewardDataModel : public WithEmptyDataModel<LotteryCommonRewardDataModel> {
 public:
  explicit LotteryCommonRewardDataModel(const Value& record)
      : reward_id_(fieldOr(record, "reward_id", -1)),
        reward_count_(fieldOr(record, "reward_count", -1)),
        reward_time_(fieldOr(record, "reward_time", 0)),
        day_count_(fieldOr(record, "day_count", -1)) {}

  Value getReward_id() const { return reward_id_; }
  void setReward_id(const Value& reward_id) { reward_id_ = reward_id; }
  Value getReward_count() const { return reward_count_; }
  void setReward_count(const Value& reward_count) { reward_count_ = reward_count; }
  /// When it was last won.
  Value getReward_time() const { return reward_time_; }
  void setReward_time(const Value& reward_time) { reward_time_ = reward_time; }
  /// How much of it was won within the day.
  Value getDay_count() const { return day_count_; }
  void setDay_count(const Value& day_count) { day_count_ = day_count; }

 private:
  Value reward_id_;
  Value reward_count_;
  Value reward_time_;
  Value day_count_;
};

}  // namespace app::data_model
