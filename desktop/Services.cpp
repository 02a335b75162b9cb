/*
 * Stores each reminder as an absolute due time under its type and tag, and echoes each change to
 * the console. No timer runs: pending() compares with the device clock when asked. Set at 1000 for
 * 60 seconds, a reminder is due at 1060 and shows 15 at 1045.
 */
#include "desktop/Services.h"

#include "app/value/Saturating.h"

namespace desktop {

void Reminders::registerLocalNotification(std::int64_t type, const std::string& tag,
                                          std::int64_t secondsFromNow, const std::string& text) {
  console_.line("reminder " + std::to_string(type) + ' ' + tag + ' ' + std::to_string(secondsFromNow) + ' ' +
                text);
  // The same type and tag again replaces the earlier due time.
  dueTimes_[{type, tag}] = app::saturatingAdd(clock_.deviceTime(), secondsFromNow);
}

void Reminders::cancelLocalNotifation(std::int64_t type, const std::string& tag) {
  console_.line("cancel " + std::to_string(type) + ' ' + tag);
  dueTimes_.erase({type, tag});
}

void Reminders::cancelAllNotification() {
  console_.line("cancel all");
  dueTimes_.clear();
}

std::map<Reminders::Key, std::int64_t> Reminders::pending() const {
  std::map<Key, std::int64_t> secondsLeft;
  const std::int64_t now = clock_.deviceTime();
  for (const auto& [key, due] : dueTimes_) {
    if (due > now) secondsLeft[key] = app::saturatingSubtract(due, now);
  }
  return secondsLeft;
}

}  // namespace desktop
