/*
 * Checks how a tip's begin and end texts are read and which tip a given local time finds. A text
 * must be a real date and time in exactly six numbers, and a tip with an unreadable end is never
 * in force, whatever its switch says.
 */
#include <gmock/gmock.h>

#include "app/lookup/ActivityCenterTip.h"

namespace app::lookup {
namespace {

using namespace std::chrono_literals;

std::chrono::local_seconds january(int day, std::chrono::seconds time) {
  return std::chrono::local_days(2021y / 1 / day) + time;
}

TEST(ActivityCenterTip, ReadsTimesBetweenTheCommas) {
  EXPECT_EQ(parseTipTime("2021,01,15,0,00,00"), january(15, 0s));
  EXPECT_EQ(parseTipTime("2021,1,9,08,09,10"), january(9, 8h + 9min + 10s));
  // 2021 has no 29 February. 257 and 67557 would pass as month 1 and year 2021 if they were cut to
  // 8 and 16 bits.
  for (const char* text : {"", "2021,01,15,0,00", "2021,01,15,0,00,00,00", "2021-01-15 00:00:00",
                           "2021,02,29,0,00,00", "2021,00,15,0,00,00", "2021,257,15,0,00,00",
                           "67557,01,15,0,00,00", "2021,01,15,24,00,00", "2021,01,15,0,-1,00"}) {
    EXPECT_FALSE(parseTipTime(text)) << text;
  }
}

TEST(ActivityCenterTip, AWindowIncludesBothEnds) {
  // Stands for the null pointer that means no tip, so that one table can hold hits and misses.
  constexpr int kNone = 0;
  // Tip 2 still holds at 12:59:59 and is gone at 13:00:00.
  const std::pair<std::chrono::local_seconds, int> cases[] = {
      {january(11, 8h - 1s), kNone}, {january(11, 8h), 2},       {january(11, 13h - 1s), 2},
      {january(11, 13h), kNone},     {january(16, 24h - 1s), 1}, {january(17, 0s), kNone},
      {january(24, 3h), 3},
  };
  for (auto [now, id] : cases) {
    const auto* tip = activityCenterTipAt(now);
    EXPECT_EQ(tip ? tip->id : kNone, id) << now.time_since_epoch().count();
  }
}

TEST(ActivityCenterTip, IsNotInForceWhenSwitchedOffOrUnreadable) {
  const char* const begin = "2021,01,15,0,00,00";
  const char* const end = "2021,01,16,23,59,59";
  const auto now = january(16, 0s);
  EXPECT_TRUE(isTipInForce({1, begin, end, "", 1}, now));
  EXPECT_FALSE(isTipInForce({1, begin, end, "", 0}, now));
  EXPECT_FALSE(isTipInForce({1, "soon", end, "", 1}, now));
  EXPECT_FALSE(isTipInForce({1, begin, "", "", 1}, now));
}

}  // namespace
}  // namespace app::lookup
