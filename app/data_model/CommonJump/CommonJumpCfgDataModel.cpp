#include "app/data_model/CommonJump/CommonJumpCfgDataModel.h"

namespace app::data_model {
namespace {

std::int64_t secondsOf(const Value& time) { return time.roundedDown().value_or(0); }

std::string twoDigits(std::int64_t number) {
  std::string digits = number < 10 ? "0" : "";
  return digits += std::to_string(number);
}

std::string monthAndDay(const platform::Clock& clock, const Value& time) {
  const platform::LocalTime date = clock.toLocal(secondsOf(time)).value_or(platform::LocalTime());
  return twoDigits(date.month) + "月" + twoDigits(date.day) + "日";
}

}  // namespace

bool CommonJumpCfgDataModel::isLock(const platform::Clock& clock) const {
  return secondsOf(begin_time_) > clock.now();
}

bool CommonJumpCfgDataModel::isFinish(const platform::Clock& clock) const {
  return secondsOf(end_time_) < clock.now();
}

bool CommonJumpCfgDataModel::isOpen(const platform::Clock& clock) const {
  return !isLock(clock) && !isFinish(clock);
}

std::string CommonJumpCfgDataModel::getOpenTimeFormatStr(const platform::Clock& clock) const {
  return "时间：" + monthAndDay(clock, begin_time_) + "—" + monthAndDay(clock, end_time_);
}

}  // namespace app::data_model
