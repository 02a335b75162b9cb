/*
 * Holds the account state sent by the server and answers questions about it. Most notifications
 * simply replace one stored record, while attributes, login configuration and activities build up
 * over several until init clears them at logout. The discount lookups scan the activity list in
 * stored order and take the first entry that fits both the parameters and the daily window. The
 * experience bonus scans the same list but compares full timestamps.
 */
#include "app/data/PlayerData.h"

#include <algorithm>
#include <set>
#include <utility>

#include "app/value/Describe.h"
#include "app/value/NumericText.h"
#include "app/zint/zint_macro_auto.h"

namespace app::data {
namespace {

bool matches(const Value& stored, PlayerData::Para asked) { return !asked || stored == *asked; }

bool matchesOrAny(const Value& stored, PlayerData::Para asked) {
  return matches(stored, asked) || asked == -1 || stored == -1;
}

bool isAreaDiscount(const Value& entry) {
  return entry["ActivityType"] == zint::ACT_CENTER_MONTH_AREA_DISCOUNT;
}

}  // namespace

PlayerData::PlayerData(const platform::Clock& clock, const platform::SystemBridge& system,
                       platform::EventManager& events, platform::Log& log)
    : clock_(clock), system_(system), events_(events), log_(log) {
  init();
}

void PlayerData::init() {
  attr.clear();
  attr_old.clear();
  teamStatus = Value::record();
  teamBackflowStatus = Value::record();
  _CSLoginConfigData.clear();
  weekGameTicketInfo = Value::record();
  // A new object, not a reset of the old one: a pointer obtained before logout no longer follows
  // the module, so callers should ask again.
  commentGuideInfo = std::make_shared<CommentGuideInfo>();
  inviteRewardInfo = Value::record();
  vipInfo = Value::record();
  checkinInfo = {};
  lowActiveReward = {};
  activityInfo = newRecordList();
  redpointList = newRecordList();
  time_limit_pack_ntf = {};
  time_limit_pack_used = false;
}

// Since this is not nothing, persistImmediately leaves the dirty flag set while no data centre
// holds the module.
Value PlayerData::toSaveData() const {
  return Value::record({{"test_string", "this is name!!"},
                        {"test_number", 18},
                        {"test_boolean", true},
                        {"test_array", Value::list({1, 2, 3, 4, 5})},
                        {"test_table", Value::record({{"a", 1}, {"b", "2"}, {"c", 3}})}});
}

void PlayerData::CS_ACCOUNT_ATTRIBUTE_NTF(const Value& record) {
  const Value attribute = record["attribute"];
  for (const Value& entry : attribute["value"].firstItems(attribute["count"])) {
    const auto type = entry["type"].integer();
    if (!type) continue;
    const Value before = std::exchange(attr[*type], entry["value"]);
    // A first value has no predecessor, so it fills both maps: 10 gives 10 and 10. A following 12
    // gives attr 12 and attr_old 10, and a repeated 12 makes both 12.
    attr_old[*type] = before.isNothing() ? entry["value"] : before;
  }
  // Sent once after the loop, so listeners find the whole batch stored.
  events_.dispatchEvent("PlayerData.AccountAttributeNtf", {});
}

// Adds to the table: keys that the record does not mention keep their entries.
void PlayerData::CS_LOGIN_CONFIG_NTF(const Value& record) {
  for (const Value& entry : record["CSLoginConfigData"].firstItems(record["Count"])) {
    storeUnder(_CSLoginConfigData, entry["Key"], entry);
  }
}

// The two team types are kept apart, and a record of another type changes neither.
void PlayerData::CS_TEAM_STATUS_NTF(const Value& record) {
  if (record["TeamType"] == zint::TEAM_TYPE_WEEK) teamStatus = record;
  if (record["TeamType"] == zint::TEAM_TYPE_BACK_STAGE) teamBackflowStatus = record;
}

void PlayerData::CS_OPERA_ACTIVITY_INFO_NTF(const Value& record) {
  const Value::Items sent = record["OperaActivityInfoList"].items();
  for (const Value& entry : sent) {
    if (entry.isRecord()) activityInfo->push_back(entry);
  }
  if (std::none_of(sent.begin(), sent.end(), isAreaDiscount)) return;

  // Of an area's discounts only the latest stays. Entries of every other type pile up.
  std::set<std::optional<std::int64_t>> areas;
  // Walks from newest to oldest, keeps the first discount met for each Para1, then reverses back.
  // Discounts for areas 1, 2, 1 thus become 2, 1, with the older entry for area 1 gone.
  std::vector<Value> latestFirst;
  for (const Value& entry : std::vector(activityInfo->rbegin(), activityInfo->rend())) {
    // The type test must come first: only discounts may claim an area, or an unrelated entry with
    // the same Para1 would push one out. Discounts without an integer Para1 share one empty key,
    // so just the latest of them stays.
    if (!isAreaDiscount(entry) || areas.insert(entry["Para1"].integer()).second) latestFirst.push_back(entry);
  }
  // Refills the same list object, so holders of getActivityInfo's result see the change.
  activityInfo->assign(latestFirst.rbegin(), latestFirst.rend());
}

void PlayerData::CS_TIME_LIMIT_PACK_NTF(const Value& record) {
  log_.print("PlayerData:CS_TIME_LIMIT_PACK_NTF " + describe(record));
  time_limit_pack_ntf = record;
}

std::optional<double> PlayerData::getStoreScore() const {
  const Value scores = getAttribute(zint::ATTR_STORE_SCORE)["storescore"];
  if (!scores.isList()) return 0;
  const int device = system_.get_fake_platform();
  const std::int64_t store = device == platform::kDesktopPc ? platform::kAndroid : device;
  // List places start at 1 while platform numbers start at 0, hence the shift. A desktop PC has no
  // score of its own here and reads Android's.
  return scores.at(store + 1).number();
}

std::int64_t PlayerData::getStoreLotteryTicket() const {
  return getAttribute(zint::ATTR_STORE_SCORE)["lotteryticket"].roundedDown().value_or(0);
}

bool PlayerData::isGroundGlassSwitchOpen() const {
  return getLoginConfig(zint::LC_GROUND_GLASS_SWITCH)["ValueInt"] == 1;
}

std::int64_t PlayerData::getRedpointData(std::int64_t type1, std::int64_t type2) const {
  for (const Value& point : *redpointList) {
    if (point["Type1"] == type1 && point["Type2"] == type2) return point["Id"].integer().value_or(-1);
  }
  // Also the answer for a matching point without an integer Id, so -1 does not prove that the
  // point is absent.
  return -1;
}

// An entry lacking its start or end text counts as open all day, because a bound without a colon
// cannot be read.
Value PlayerData::getActivityDiscountData2(std::int64_t activityType, Para para1, Para para2, Para para3,
                                           Para para4) const {
  const std::int64_t now = clock_.get_server_time().roundedDown().value_or(0);
  for (const Value& entry : *activityInfo) {
    if (entry["ActivityType"] == activityType && matches(entry["Para1"], para1) &&
        matches(entry["Para2"], para2) && matchesOrAny(entry["Para3"], para3) &&
        matchesOrAny(entry["Para4"], para4) &&
        judgeNowTimeInCyctime(now, entry["cyclestarttime"].text().value_or(""),
                              entry["cycleendtime"].text().value_or(""))) {
      return entry;
    }
  }
  return {};
}

std::optional<std::int64_t> PlayerData::getPropDiscount(std::int64_t activityType, std::int64_t Id,
                                                        Para para) const {
  // Id is compared with Para1 and para with Para3. Para2 is left open because it holds the
  // discount that is returned.
  const Value entry = getActivityDiscountData2(activityType, Id, std::nullopt, para);
  log_.print("PlayerData:getPropDiscount " + describe(activityType) + ' ' + describe(Id) + ' ' +
             describe(para ? *para : Value()));
  return entry["Para2"].integer();
}

std::int64_t PlayerData::getStageExpUpValue() const {
  const auto now = clock_.get_server_time().number();
  for (const Value& entry : *activityInfo) {
    if (entry["ActivityType"] != zint::OPERA_ACT_STAGE_EXP_UP) continue;
    const auto start = entry["Cyclestarttime"].number();
    const auto end = entry["Cycleendtime"].number();
    // The start is included and the end is not: with 100 and 200, the bonus holds at 100 and is
    // over at 200. The first entry in force decides, even if its value is 0.
    if (now && start && end && *start <= *now && *now < *end) return entry["Para1"].roundedDown().value_or(0);
  }
  return 0;
}

PlayerData::HourAndMinute PlayerData::getCycleParamHourAndMinute(std::string_view content) {
  // "14:30" gives 14 and 30, whereas "14" has no colon and leaves both parts empty.
  const std::size_t colon = content.find(':');
  if (colon == std::string_view::npos) return {};
  return {parseNumber(content.substr(0, colon)), parseNumber(content.substr(colon + 1))};
}

bool PlayerData::judgeNowTimeInCyctime(std::int64_t nowtime, std::string_view strBeginTime,
                                       std::string_view strEndTime) const {
  const auto [beginHour, beginMinute] = getCycleParamHourAndMinute(strBeginTime);
  const auto [endHour, endMinute] = getCycleParamHourAndMinute(strEndTime);
  if (!beginHour || !beginMinute || !endHour || !endMinute) return true;

  // Pairs compare the hour first and the minute second, so 9:30 comes before 10:00.
  const std::pair begin(*beginHour, *beginMinute);
  const std::pair end(*endHour, *endMinute);
  // Equal bounds, and a window that runs past midnight, mean "all day".
  if (begin >= end) return true;

  const auto local = clock_.toLocal(nowtime);
  // Reached only for a real window, so an unconvertible time closes that window but not an all-day
  // one.
  if (!local) return false;
  const std::pair now(static_cast<double>(local->hour), static_cast<double>(local->minute));
  // Seconds play no part: a window from 14:00 to 16:00 is open from 14:01 through 15:59, and
  // 14:00:59 is still outside.
  return begin < now && now < end;
}

}  // namespace app::data
