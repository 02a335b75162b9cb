/// Turns the server's reminder settings into local notifications. A logout withdraws none of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/data/PersistentBase.h"
#include "app/platform/Clock.h"
#include "app/platform/Events.h"
#include "app/platform/Log.h"
#include "app/platform/Screens.h"
#include "app/platform/Services.h"

namespace app::data {

class PushData : public PersistentBase {
 public:
  /// Looks its services up now. The steps that need a missing one are left out for good.
  PushData(const platform::ServiceManager& services, const platform::Clock& clock,
           const platform::Screens& screens, platform::EventManager& events, platform::Log& log);
  void init();
  void clear() override;

  /// Withdraws every pending notification first. It switches reminders on, but never off.
  void CS_CORVAK_CONFIG_NTF(const Value& record);
  void CS_STAGE_UNLOCK_BIGMAP_NTF(const Value& record);
  /// The named notification, with the reminders that the server configures one by one.
  void onRecPushConfigNtf(const Value& record);
  /// The weekly match's reminder, from a record of CS_CORVAK_CONFIG_NTF.
  void registerPushNotification(const Value& record);
  /// Withdraws every pending notification, whoever registered it.
  void reset();

  bool shouldPushHeart() const { return heartPushFlag; }
  std::int64_t getUnlockAnimoFlag() const { return shouldUnlockAnimo; }
  std::int64_t getBigMapUnlockTime() const { return bigMapUnlockTime; }
  bool ifRecieveUnlockNtf() const { return recieveUnlock; }

  // The seconds from now to a moment on the local wall clock; 0 when an argument is missing or unreadable.
  /// Negative for a date in the past.
  std::int64_t getFixedTime(const std::optional<std::string>& fixTime) const;
  std::int64_t getNextDayTime(std::optional<int> hour) const;
  /// `weekday` is 1 for Monday to 7 for Sunday.
  std::int64_t getNextWeekTime(std::optional<int> weekday, std::optional<int> hour) const;
  /// A day past the month's end rolls over into the month after.
  std::int64_t getNextMonthTime(std::optional<int> day, std::optional<int> hour) const;

  bool heartPushFlag = false;
  bool unlockPushFlag = false;
  std::int64_t shouldUnlockAnimo = 0;
  std::int64_t bigMapUnlockTime = -1;
  bool recieveUnlock = false;

 private:
  void configure(const Value& entry);
  std::int64_t delayOf(const Value& entry) const;
  template <class MoveToDay>
  std::int64_t delayUntil(int hour, MoveToDay moveToDay) const;
  void cancel(std::int64_t type, const std::string& tag);
  void reschedule(std::int64_t type, const std::string& tag, std::int64_t delay, const std::string& text);

  platform::PushService* const push_;
  platform::UnlockMapAnimoService* const unlockMapAnimo_;
  const platform::Clock& clock_;
  const platform::Screens& screens_;
  platform::EventManager& events_;
  platform::Log& log_;
  platform::Lifetime lifetime_;
};

}  // namespace app::data
