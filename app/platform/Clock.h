/// The client's clocks, all in seconds, and the device's calendar.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/value/Value.h"

namespace app::platform {

/// A moment on the wall clock of the device's time zone.
struct LocalTime {
  std::int64_t year = 0;
  std::int64_t month = 0;  ///< From 1.
  std::int64_t day = 0;    ///< From 1.
  std::int64_t hour = 0;
  std::int64_t minute = 0;
  std::int64_t second = 0;
  std::int64_t weekday = 0;  ///< 1 is Monday, 7 Sunday.
};

class Clock {
 public:
  virtual ~Clock() = default;

  virtual std::int64_t deviceTime() const = 0;
  /// Nothing for a time beyond the calendar.
  virtual std::optional<LocalTime> toLocal(std::int64_t time) const = 0;
  /// Ignores the weekday and carries overflow: 31 April is 1 May. Nothing for a date beyond the calendar.
  virtual std::optional<std::int64_t> fromLocal(const LocalTime& local) const = 0;

  /// DataBridge: the server's clock, as a number or numeric text.
  virtual Value get_server_time() const = 0;

  /// TimeUtil: the clock on which jump entries open and close.
  virtual std::int64_t now() const = 0;
  /// TimeUtil: the moment on the device clock, or nothing when the text is no date.
  virtual std::optional<std::int64_t> DateToTimeStamp(std::string_view date) const = 0;

  /// The clock on which tasks wait. Only its differences count.
  virtual double time_now() const = 0;
};

}  // namespace app::platform
