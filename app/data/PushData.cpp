/*
 * Schedules and withdraws local notifications as the server's settings arrive, and remembers a few
 * flags for the screens. The general configuration withdraws everything, sets the switches and
 * registers the weekly reminder. It has to come before a map unlock record, which schedules only
 * once unlockPushFlag is set. Individually configured reminders pass from configure through
 * delayOf to the calendar helpers. New reminders are registered through reschedule, which first
 * withdraws the one with the same type and tag.
 */
#include "app/data/PushData.h"

#include "app/value/Describe.h"
#include "app/value/Saturating.h"

namespace app::data {
namespace {

using platform::LocalTime;
using platform::EPushType::UnlockMap;
using platform::EPushType::WeekAct;

// The values of an entry's `circle_type`.
constexpr int kFixedDate = 0;
constexpr int kDaily = 1;
constexpr int kWeekly = 2;
constexpr int kMonthly = 3;

constexpr const char* kWeekTag = "Week";
constexpr const char* kUnlockTag = "Unlock";
constexpr const char* kWeekText = "【小花猫@你】新一周的周赛又开始啦，快来参加哟~";
constexpr int kUnlockTextId = 531033;

bool isWakingHour(const std::optional<LocalTime>& time) {
  // Both ends count as whole hours: 9:00 and 22:59 pass, 8:59 and 23:00 do not. A time that could
  // not be converted fails.
  return time && time->hour >= 9 && time->hour <= 22;
}

bool isTutorial(const Value& entry) { return entry["id"] == 1 || entry["id"] == 2 || entry["id"] == 3; }

/// Whether day `day` at `hour` o'clock is still to come, on day `today` at hour `now`.
bool isAhead(std::int64_t day, std::int64_t hour, std::int64_t today, std::int64_t now) {
  // The hour under way counts as past: at 9:30, 9 o'clock today is no longer ahead.
  return today < day || (today == day && now < hour);
}

}  // namespace

PushData::PushData(const platform::ServiceManager& services, const platform::Clock& clock,
                   const platform::Screens& screens, platform::EventManager& events, platform::Log& log)
    : push_(services.get<platform::PushService>()),
      unlockMapAnimo_(services.get<platform::UnlockMapAnimoService>()),
      clock_(clock),
      screens_(screens),
      events_(events),
      log_(log) {
  log_.print("PushData:ctor");
  if (auto* network = services.get<platform::NetworkService>()) {
    // This notification arrives by name through the network service, not through a method named
    // like it. The callback uses `this`, hence the guard.
    network->bindNotify("vantro.CorvakConfigNtf",
                        lifetime_.guard([this](const Value& record) { onRecPushConfigNtf(record); }));
  }
}

// The constructor does not call this, so these values must stay equal to the field initialisers in
// the class.
void PushData::init() {
  heartPushFlag = false;
  unlockPushFlag = false;
  shouldUnlockAnimo = 0;
  bigMapUnlockTime = -1;
  recieveUnlock = false;
}

void PushData::clear() {
  log_.print("PushData:clear");
  init();
}

void PushData::CS_CORVAK_CONFIG_NTF(const Value& record) {
  log_.zuInfo("PushData: CS_CORVAK_CONFIG_NTF", record);
  // Must precede the registration below, or the new weekly reminder would be withdrawn at once.
  reset();
  if (record["HeartFlag"] == 1) heartPushFlag = true;
  if (record["UnlockMapFlag"] == 1) unlockPushFlag = true;
  registerPushNotification(record);
}

void PushData::registerPushNotification(const Value& record) {
  // WeekSecond is already a delay in seconds, not a point in time.
  const std::int64_t delay = record["WeekSecond"].count();
  if (record["WeekFlag"] == 1 && delay > 0) reschedule(WeekAct, kWeekTag, delay, kWeekText);
}

void PushData::reset() {
  if (push_) push_->cancelAllNotification();
}

void PushData::CS_STAGE_UNLOCK_BIGMAP_NTF(const Value& record) {
  log_.print("PushData: CS_STAGE_UNLOCK_BIGMAP_NTF " + describe(record));
  const std::int64_t remindTime = record["RemindTime"].roundedDown().value_or(-1);
  const std::int64_t unlockType = record["UnlockType"].integer().value_or(0);
  const std::int64_t now = clock_.get_server_time().roundedDown().value_or(0);

  // The waking hours are tested at the moment of the reminder, not now. With a RemindTime of 5000
  // and a server time of 2000, the delay is 3000 seconds.
  if (remindTime > 0 && remindTime > now && unlockPushFlag && isWakingHour(clock_.toLocal(remindTime))) {
    reschedule(UnlockMap, kUnlockTag, saturatingSubtract(remindTime, now),
               screens_.getTranslation(kUnlockTextId));
  }
  bigMapUnlockTime = remindTime;
  shouldUnlockAnimo = unlockType;
  if (unlockMapAnimo_) unlockMapAnimo_->clear();
  // Runs after the scheduling above, so unlock type 1 or 2 withdraws even a reminder that was just
  // registered.
  if ((remindTime > 0 && remindTime <= now) || unlockType == 1 || unlockType == 2) {
    cancel(UnlockMap, kUnlockTag);
  }
  recieveUnlock = true;
}

void PushData::onRecPushConfigNtf(const Value& record) {
  log_.print("PushData onRecPushConfigNtf " + describe(record));
  const Value config = record["config"];
  if (!config.isList()) return;
  for (const Value& entry : config.itemsBeforeGap()) configure(entry);
  // Sent after the loop with the whole list, tutorial entries included. A config that is not a
  // list sends nothing.
  events_.dispatchEvent("Push.TutorialCorvak", config);
}

void PushData::configure(const Value& entry) {
  const auto type = entry["corvak_type"].integer();
  // The tag derives from the type alone, so a later entry of the same type replaces the earlier
  // reminder.
  const std::string tag = type ? "Corvak" + describe(*type) : "";
  // A missing `open` also withdraws the reminder.
  if (type && entry["open"] != 1) {
    cancel(*type, tag);
    return;
  }
  // The tutorial's reminders are left to whoever hears the event.
  if (isTutorial(entry)) log_.zuInfo("PushData onRecPushConfigNtf TutorialCorvakPush", entry);
  const auto content = entry["content"].text();
  // The tutorial's delay of 0 withdraws an old reminder and registers none. An entry without text
  // leaves a pending one untouched.
  if (type && content) reschedule(*type, tag, isTutorial(entry) ? 0 : delayOf(entry), *content);
}

std::int64_t PushData::delayOf(const Value& entry) const {
  const Value circle = entry["circle_type"];
  const auto date = entry["date"].smallInteger();
  const auto hour = entry["time_point"].smallInteger();
  if (circle == kFixedDate) return getFixedTime(entry["fix_time"].text());
  if (circle == kDaily) return getNextDayTime(hour);
  if (circle == kWeekly) return getNextWeekTime(date, hour);
  if (circle == kMonthly) return getNextMonthTime(date, hour);
  return 0;
}

/// Goes by the calendar and not by multiples of 24 hours, since a day with a clock change has 23 or 25.
template <class MoveToDay>
std::int64_t PushData::delayUntil(int hour, MoveToDay moveToDay) const {
  const std::int64_t now = clock_.deviceTime();
  auto local = clock_.toLocal(now);
  if (!local) return 0;
  moveToDay(*local);
  // The present minutes and seconds are not carried over, so the target is the hour itself. The
  // day or month may have run past its end, such as day 32 or month 13, and fromLocal has to carry
  // it over.
  const auto target =
      clock_.fromLocal({.year = local->year, .month = local->month, .day = local->day, .hour = hour});
  return target ? saturatingSubtract(*target, now) : 0;
}

std::int64_t PushData::getFixedTime(const std::optional<std::string>& fixTime) const {
  const auto target = fixTime ? clock_.DateToTimeStamp(*fixTime) : std::nullopt;
  return target ? saturatingSubtract(*target, clock_.deviceTime()) : 0;
}

std::int64_t PushData::getNextDayTime(std::optional<int> hour) const {
  if (!hour) return 0;
  return delayUntil(*hour, [&](LocalTime& date) {
    // At 14:20, hour 15 is still today, 2400 seconds away, while hour 14 moves to tomorrow.
    if (date.hour >= *hour) ++date.day;
  });
}

std::int64_t PushData::getNextWeekTime(std::optional<int> weekday, std::optional<int> hour) const {
  if (!weekday || !hour) return 0;
  return delayUntil(*hour, [&](LocalTime& date) {
    // On Wednesday (3) at 10 o'clock, Monday (1) gives 1 - 3 + 7, five days on. Wednesday at 12
    // gives 0, and Wednesday at 10 gives 7.
    date.day += *weekday - date.weekday + (isAhead(*weekday, *hour, date.weekday, date.hour) ? 0 : 7);
  });
}

std::int64_t PushData::getNextMonthTime(std::optional<int> day, std::optional<int> hour) const {
  if (!day || !hour) return 0;
  return delayUntil(*hour, [&](LocalTime& date) {
    // On the 15th, day 10 moves to next month, while day 20 stays in this one.
    if (!isAhead(*day, *hour, date.day, date.hour)) ++date.month;
    date.day = *day;
  });
}

void PushData::cancel(std::int64_t type, const std::string& tag) {
  if (push_) push_->cancelLocalNotifation(type, tag);
}

void PushData::reschedule(std::int64_t type, const std::string& tag, std::int64_t delay,
                          const std::string& text) {
  // Withdraws before looking at the delay, so a delay of 0 or less, as from a past date or an
  // unreadable setting, ends the old reminder without a new one.
  cancel(type, tag);
  if (push_ && delay > 0) push_->registerLocalNotification(type, tag, delay, text);
}

}  // namespace app::data
