/*
 * Keeps the weekly match's records and works out ticket chances and server time from them. Account
 * attributes and login settings arrive as lists, from which the handlers pick the entries they
 * know by type or key. The ticket check needs both: games played come from the attributes, the
 * games per ticket and the daily limit from the settings.
 */
#include "app/data/WeekGameData.h"

#include "app/value/Describe.h"
#include "app/value/Saturating.h"
#include "app/zint/zint_macro_auto.h"

namespace app::data {

WeekGameData::WeekGameData(const platform::Clock& clock, platform::Log& log) : clock_(clock), log_(log) {
  init();
}

void WeekGameData::init() {
  for (Value* record : {&weekLotteryGlobalRank, &weekHistoryRewardData, &weekMatchTime, &weekLotteryCountInfo,
                        &weekActOpenInfo, &weekGameTicketInfo, &weekMatchData, &lastWeekRewardStarBoxDetail,
                        &weeklyRankRewardInfo}) {
    *record = Value::record();
  }
  svrTime = 0;
  svrOffsetTime = 0;
  gainWeekGameTicketStageGameCount = 0;
  ticketStageNumDayLimit = 0;
  // This one becomes nothing, not an empty record like those above.
  weekGlobalRankInfo = {};
  teamId = 0;
  hasWeekRankReward = false;
  teamActivityValid = false;
  initUrlKey();
}

void WeekGameData::CS_LOTTERY_COUNT_NTF(const Value& record) {
  log_.print("WeekGameData:CS_LOTTERY_COUNT_NTF");
  weekLotteryCountInfo = record;
}

void WeekGameData::CS_ACCOUNT_ATTRIBUTE_NTF(const Value& record) {
  log_.print("WeekGameData:CS_ACCOUNT_ATTRIBUTE_NTF");
  const Value attribute = record["attribute"];
  for (const Value& entry : attribute["value"].firstItems(attribute["count"])) {
    const auto type = entry["type"].integer();
    // Types that are not in the list keep their record. An entry without a value gives an empty
    // record, which the setters can still write to.
    if (type == zint::ATTR_WEEKLYMATCH_DATA) weekMatchData = entry["value"].orEmptyRecord();
    if (type == zint::ATTR_WEEKLYMATCH_REWARD) weeklyRankRewardInfo = entry["value"].orEmptyRecord();
  }
}

void WeekGameData::CS_LOGIN_CONFIG_NTF(const Value& record) {
  for (const Value& entry : record["CSLoginConfigData"].firstItems(record["Count"])) {
    const auto key = entry["Key"].integer();
    const Count value = entry["ValueInt"].roundedDown();
    if (key == zint::LC_WEEK_MATCH_TICKET_STAGE_NUM) gainWeekGameTicketStageGameCount = value.value_or(0);
    if (key == zint::LC_WEEK_MATCH_TICKET_STAGE_DAY_LIMIT) ticketStageNumDayLimit = value.value_or(0);
    // Unlike the two settings above, a missing number stays nothing here and does not become 0.
    if (key == zint::LC_WEEK_RE_LIVE_DIAMOND) m_reviveDiamondCost = value;
  }
}

std::int64_t WeekGameData::getTotalStarNum() const {
  return weekMatchData["towerdefencedata"]["towerereward"]["currweekreward"]["key"].roundedDown().value_or(0);
}

std::int64_t WeekGameData::getLotteryDrawCount() const {
  return weekLotteryCountInfo["LetfCountNum"].roundedDown().value_or(0);
}

bool WeekGameData::isStageGameGetTicketChanceOver() const {
  const std::int64_t played = getStagePlayedCount().value_or(0);
  log_.print("WeekGameData:isStageGameGetTicketChanceOver, playcount=" + describe(played) +
             " need count = " + describe(gainWeekGameTicketStageGameCount));
  // Also keeps the division below from dividing by 0.
  if (gainWeekGameTicketStageGameCount == 0) return true;
  const double earned = static_cast<double>(played) / static_cast<double>(gainWeekGameTicketStageGameCount);
  // With 3 games a ticket and a limit of 5, 14 games give about 4.67 and leave a chance; 15 give 5
  // and end it.
  return earned >= static_cast<double>(ticketStageNumDayLimit);
}

void WeekGameData::setSvrTime(std::int64_t time) {
  svrTime = time;
  // If the server says 1000 while the device says 940, the offset is 60; at device time 950,
  // getServerMoniTime() answers 1010.
  svrOffsetTime = saturatingSubtract(time, clock_.deviceTime());
}

std::int64_t WeekGameData::getServerMoniTime() const {
  return saturatingAdd(clock_.deviceTime(), svrOffsetTime);
}

void WeekGameData::initUrlKey() {
  log_.print("WeekGameGetTicketModel:init");
  weekUrlKey = {1043, 1187, 1262, 1409, 1538, 1671, 1754, 1896, 2015, 2148, 2273, 2391, 2527, 2664,
                2789, 2902, 3056, 3171, 3298, 3435, 3562, 3687, 3814, 3949, 4073, 4206, 4331, 4478,
                4595, 4722, 4867, 4984, 5119, 5246, 5373, 5508, 5631, 5764, 5897, 6020};
}

std::optional<int> WeekGameData::getWeekUrlByIndex(int index) const {
  log_.print("WeekGameData:getWeekUrlByIndex, index = " + describe(index));
  // Indexes 1 to 40 map to elements 0 to 39; 0 and 41 give nothing.
  if (index < 1 || index > std::ssize(weekUrlKey)) return std::nullopt;
  return weekUrlKey[index - 1];
}

}  // namespace app::data
