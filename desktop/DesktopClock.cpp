/*
 * Tells the time and converts between timestamps and the local calendar, in one of two modes. With
 * a start given, time_now() counts only what advance() has added and deviceTime() adds that to the
 * start, so both move together. Otherwise they read the steady clock and the system clock.
 * DateToTimeStamp() leaves the conversion to fromLocal(), so the same limits and daylight saving
 * rule apply to both.
 */
#include "desktop/DesktopClock.h"

#include <chrono>
#include <ctime>
#include <string>

#include "app/value/Saturating.h"

namespace desktop {

using app::platform::LocalTime;

std::int64_t DesktopClock::deviceTime() const {
  return setTo_ ? app::saturatingAdd(*setTo_, app::Value(time_now()).count()) : std::time(nullptr);
}

std::optional<LocalTime> DesktopClock::toLocal(std::int64_t time) const {
  const std::time_t moment = time;
  std::tm parts{};
  if (!localtime_r(&moment, &parts)) return std::nullopt;
  // C counts years from 1900 and months from 0. The year is widened before the sum, which could
  // overflow an int. Sunday, 0 in C, becomes 7, so that the week runs from Monday as 1.
  return LocalTime{.year = parts.tm_year + std::int64_t{1900},
                   .month = parts.tm_mon + 1,
                   .day = parts.tm_mday,
                   .hour = parts.tm_hour,
                   .minute = parts.tm_min,
                   .second = parts.tm_sec,
                   .weekday = parts.tm_wday == 0 ? 7 : parts.tm_wday};
}

std::optional<std::int64_t> DesktopClock::fromLocal(const LocalTime& local) const {
  // Keeps each part well within an int for the casts and subtractions below.
  constexpr std::int64_t kLimit = 1'000'000;
  for (const std::int64_t part :
       {local.year, local.month, local.day, local.hour, local.minute, local.second}) {
    if (part < -kLimit || part > kLimit) return std::nullopt;
  }
  std::tm parts{};
  parts.tm_year = static_cast<int>(local.year - 1900);
  parts.tm_mon = static_cast<int>(local.month - 1);
  parts.tm_mday = static_cast<int>(local.day);
  parts.tm_hour = static_cast<int>(local.hour);
  parts.tm_min = static_cast<int>(local.minute);
  parts.tm_sec = static_cast<int>(local.second);
  parts.tm_isdst = -1;  // Whatever is in force on that date.
  // Parts beyond their usual range carry over: 31 February 2026 becomes 3 March.
  const std::time_t moment = std::mktime(&parts);
  if (moment == -1) return std::nullopt;
  return moment;
}

std::optional<std::int64_t> DesktopClock::DateToTimeStamp(std::string_view date) const {
  const std::string text(date);
  for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d"}) {
    std::tm parts{};
    // The format must use up the whole text, so "2026-12-31 20:00" is not taken for a bare date. A
    // mismatch gives null, which fails the same test. Parts that the format lacks stay 0, so a
    // bare date means midnight.
    if (strptime(text.c_str(), format, &parts) != text.c_str() + text.size()) continue;
    return fromLocal(
        {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec});
  }
  return std::nullopt;
}

double DesktopClock::time_now() const {
  if (setTo_) return advancedMicroseconds_ / 1e6;
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace desktop
