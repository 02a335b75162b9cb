/// The PC's clock and time zone, which also serve as the server's.
#pragma once

#include <cmath>

#include "app/platform/Clock.h"

namespace desktop {

class DesktopClock : public app::platform::Clock {
 public:
  /// Given a time, the clock is set by hand: it starts there and moves only by advance().
  explicit DesktopClock(std::optional<std::int64_t> setTo = std::nullopt) : setTo_(setTo) {}

  bool isSetByHand() const { return setTo_.has_value(); }
  void advance(double seconds) { advancedMicroseconds_ += std::round(seconds * 1e6); }

  std::int64_t deviceTime() const override;
  std::optional<app::platform::LocalTime> toLocal(std::int64_t time) const override;
  std::optional<std::int64_t> fromLocal(const app::platform::LocalTime& local) const override;
  app::Value get_server_time() const override { return deviceTime(); }
  std::int64_t now() const override { return deviceTime(); }
  /// Reads "2026-12-31 20:00:00", also without the seconds or without the time of day.
  std::optional<std::int64_t> DateToTimeStamp(std::string_view date) const override;
  double time_now() const override;

 private:
  std::optional<std::int64_t> setTo_;
  double advancedMicroseconds_ = 0;  ///< Whole ones, so that ten steps of 0.1 s make exactly one second.
};

}  // namespace desktop
