/// An entry that leads to a place in the game or to a web page, and is open between two times.
#pragma once

#include <string>

#include "app/data_model/DataModel.h"
#include "app/platform/Platform.h"

namespace app::data_model {

class CommonJumpCfgDataModel : public WithEmptyDataModel<CommonJumpCfgDataModel> {
 public:
  explicit CommonJumpCfgDataModel(const Value& record)
      : id_(fieldOr(record, "id", -1)),
        function_type_(fieldOr(record, "function_type", -1)),
        title_(fieldOr(record, "title", "")),
        begin_time_(fieldOr(record, "begin_time", 0)),
        end_time_(fieldOr(record, "end_time", 0)),
        jump_id_(fieldOr(record, "jump_id", -1)),
        activity_id_(fieldOr(record, "activity_id", -1)),
        url_(fieldOr(record, "url", "")) {}

  Value getId() const { return id_; }
  void setId(const Value& id) { id_ = id; }
  Value getFunction_type() const { return function_type_; }
  void setFunction_type(const Value& function_type) { function_type_ = function_type; }
  Value getTitle() const { return title_; }
  Value getBegin_time() const { return begin_time_; }
  Value getEnd_time() const { return end_time_; }
  Value getJumpId() const { return jump_id_; }
  Value getActivityId() const { return activity_id_; }
  Value getUrl() const { return url_; }
  void setUrl(const Value& url) { url_ = url; }

  /// Not yet begun.
  bool isLock(const platform::Clock& clock = platform::installed().clock) const;
  bool isFinish(const platform::Clock& clock = platform::installed().clock) const;
  /// From its begin to its end, both included.
  bool isOpen(const platform::Clock& clock = platform::installed().clock) const;
  /// A jump id that does not read as a number means that the entry opens its url.
  bool isJumpH5() const { return !jump_id_.number(); }
  /// As in "时间：08月15日—08月21日", in the device's time zone.
  std::string getOpenTimeFormatStr(const platform::Clock& clock = platform::installed().clock) const;

 private:
  Value id_;
  Value function_type_;
  Value title_;
  Value begin_time_;
  Value end_time_;
  Value jump_id_;
  Value activity_id_;
  Value url_;
};

}  // namespace app::data_model
