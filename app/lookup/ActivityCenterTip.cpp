/*
 * Turns the text bounds of tips into local times and finds the tip whose window holds a given
 * moment. The search walks the table from the start and parses both bounds of each row it visits,
 * keeping nothing between calls.
 */
#include "app/lookup/ActivityCenterTip.h"

#include <algorithm>
#include <array>

#include "app/lookup/Text.h"

namespace app::lookup {

namespace chrono = std::chrono;
using exported_data::ActivityCenterTipConfig;
using exported_data::ActivityCenterTipConfigRow;

std::optional<chrono::local_seconds> parseTipTime(std::string_view text) {
  // Checked first, since chrono's calendar types wrap: month 257 would be January.
  constexpr std::array kHighest{9999, 12, 31, 23, 59, 59};
  const auto fits = [](int number, int highest) { return number >= 0 && number <= highest; };
  const auto numbers = parseIntList(text);
  // The lengths must match as well, so five or seven numbers fail here and the indexing below
  // stays within six.
  if (!numbers || !std::ranges::equal(*numbers, kHighest, fits)) return std::nullopt;

  const auto& time = *numbers;
  const auto date = chrono::year(time[0]) / time[1] / time[2];
  // The limits above still let through 2023,2,30 or a month of 0; this turns such dates away.
  if (!date.ok()) return std::nullopt;
  return chrono::local_days(date) + chrono::hours(time[3]) + chrono::minutes(time[4]) +
         chrono::seconds(time[5]);
}

bool isTipInForce(const ActivityCenterTipConfigRow& tip, chrono::local_seconds now) {
  const auto begin = parseTipTime(tip.begin_time);
  const auto end = parseTipTime(tip.end_time);
  // Both optionals are tested before they are dereferenced, so the order of these conditions
  // matters.
  return tip.isValid == 1 && begin && end && *begin <= now && now <= *end;
}

const ActivityCenterTipConfigRow* activityCenterTipAt(chrono::local_seconds now) {
  for (const auto& tip : ActivityCenterTipConfig) {
    if (isTipInForce(tip, now)) return &tip;
  }
  return nullptr;
}

}  // namespace app::lookup
