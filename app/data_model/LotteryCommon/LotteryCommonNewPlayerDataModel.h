/// Holds a player's lottery state: always a model of its own, never the shared empty one.
#pragma once

#include <utility>

#include "app/data_model/LotteryCommon/LotteryCommonPlayerDataModel.h"

namespace app::data_model {

class LotteryCommonNewPlayerDataModel : public WithEmptyDataModel<LotteryCommonNewPlayerDataModel> {
 public:
  using State = std::shared_ptr<LotteryCommonPlayerDataModel>;

  explicit LotteryCommonNewPlayerDataModel(const Value& record)
      : common_data_(std::make_shared<LotteryCommonPlayerDataModel>(record["common_data"])) {}

  State getCommon_data() const { return common_data_; }
  void setCommon_data(State common_data) { common_data_ = std::move(common_data); }

 private:
  State common_data_;
};

}  // namespace app::data_model
