/// A list of jump entries, in the record's order, open or not.
#pragma once

#include <utility>

#include "app/data_model/CommonJump/CommonJumpCfgDataModel.h"

namespace app::data_model {

class CommonJumpTotalCfgDataModel : public WithEmptyDataModel<CommonJumpTotalCfgDataModel> {
 public:
  using Entries = ModelList<CommonJumpCfgDataModel>;

  explicit CommonJumpTotalCfgDataModel(const Value& record) {
    initCommonJumpCfgDataModelList(record["jump_cfg"]);
  }

  Entries getCommonJumpCfgList() const { return jump_cfgList_; }
  void setCommonJumpCfgList(Entries jump_cfgList) { jump_cfgList_ = std::move(jump_cfgList); }
  void initCommonJumpCfgDataModelList(const Value& data_list) {
    jump_cfgList_ = makeModelList<CommonJumpCfgDataModel>(data_list);
  }

 private:
  Entries jump_cfgList_;
};

}  // namespace app::data_model
