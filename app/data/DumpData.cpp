/*
 * Turns two server notifications into notices on the screen, with no state kept between them. Each
 * handler checks is_debug() before it shows anything.
 */
#include "app/data/DumpData.h"

#include <utility>

#include "app/const/Version.h"
#include "app/exported_data/Zu4enum.h"
#include "app/value/Describe.h"

namespace app::data {
namespace {

namespace Zu4enum = exported_data::Zu4enum;

constexpr std::pair<int, const char*> kPurposeTexts[] = {
    {Zu4enum::PUZZLE_PURPOSE_NORMAL_val, "冒险关卡"},
    {Zu4enum::PUZZLE_PURPOSE_ACTIVITY_val, "活动关卡"},
    {Zu4enum::PUZZLE_PURPOSE_WEEKLY_val, "周赛关卡"},
    {Zu4enum::PUZZLE_PURPOSE_ELITE_val, "精英关卡"},
    {Zu4enum::PUZZLE_PURPOSE_FLY_CHESS_val, "大富翁关卡"},
    {Zu4enum::PUZZLE_PURPOSE_MAZE_EXPEDITION_val, "蟠桃大会"},
};

const char* purposeText(const Value& type) {
  for (const auto& [code, text] : kPurposeTexts) {
    if (type == code) return text;
  }
  // An unlisted type gets the text of the first entry, so the order of the table matters there.
  return kPurposeTexts[0].second;
}

}  // namespace

void DumpData::CS_SVR_STRONG_CHECK_NTF(const Value& record) {
  // A Result that gives no number falls back to 0, which counts as passed and shows nothing.
  const std::int64_t result = record["Result"].roundedDown().value_or(0);
  if (!system_.is_debug() || result == 0) return;
  const std::int64_t serverVersion = record["SvrSvnVersion"].roundedDown().value_or(0);
  screens_.showSimpleNotice("后台校验不通过！", "前台库版本:" + describe(Version::removelibVersion) +
                                                    " 后台库版本:" + describe(serverVersion) +
                                                    " Type:" + purposeText(record["Type"]) +
                                                    " Result:" + describe(result));
}

void DumpData::CS_DEBUG_BOX_NTF(const Value& record) {
  if (system_.is_debug()) {
    // A description that is not text still gives a notice, with an empty body.
    screens_.showSimpleNotice("后台弹窗！=。=", record["Description"].text().value_or(""));
  }
}

}  // namespace app::data
