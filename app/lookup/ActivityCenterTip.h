/// The notices of the activity centre, each shown within a time window. The windows are calendar times
/// without a zone, so the caller chooses the clock and the zone of `now`.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "app/exported_data/ActivityCenterTipConfig.h"

namespace app::lookup {

/// Reads "year,month,day,hour,minute,second". A time that no calendar has is nothing.
std::optional<std::chrono::local_seconds> parseTipTime(std::string_view text);

/// Both ends of the window lie inside it. A tip with an unreadable time is never in force.
bool isTipInForce(const exported_data::ActivityCenterTipConfigRow& tip, std::chrono::local_seconds now);

/// The tip in force at `now`; the one with the lowest id, should windows ever overlap.
const exported_data::ActivityCenterTipConfigRow* activityCenterTipAt(std::chrono::local_seconds now);

}  // namespace app::lookup
