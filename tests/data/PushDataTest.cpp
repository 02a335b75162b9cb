/*
 * Checks when the push module sets and withdraws reminders and how it works out their delays.
 * Records reach it by direct calls or through a server notification, and the tests compare the
 * lines that reminders and events leave, in order. The two clocks stand 22 hours apart: unlock
 * reminders go by server time, delays to a next hour, weekday or date by device time. The zone has
 * summer time, so a local day may last 23 or 25 hours. The services must be registered before the
 * module is built.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "app/data/PushData.h"
#include "tests/support/TestPlatform.h"

namespace app::data {
namespace {

using namespace std::chrono;
using test::json;
using test::Lines;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr const char* kConfigNtf = "vantro.CorvakConfigNtf";

/// In 2027 its clocks go forward on Sunday 14 March and back on Sunday 7 November, both at 02:00.
constexpr const char* kZone = "EST5EDT,M3.2.0,M11.1.0";

// Gives epoch seconds for a local winter time, five hours behind UTC: 10:00 on 13 January is 15:00
// UTC.
std::int64_t winterTime(sys_days date, seconds time) { return (date + time + 5h).time_since_epoch().count(); }

// Clocks are an hour ahead in summer, so 9:00 is 8:00 by winter time, or 13:00 UTC. The caller has
// to pick the function that fits the date.
std::int64_t summerTime(sys_days date, seconds time) { return winterTime(date, time - 1h); }

const std::string kWeek = std::to_string(platform::EPushType::WeekAct) + " Week";
const std::string kUnlock = std::to_string(platform::EPushType::UnlockMap) + " Unlock";

/// Its server time is text, and does not follow the device's.
struct TwoClocks : desktop::DesktopClock {
  std::int64_t deviceTime() const override { return device; }
  Value get_server_time() const override { return std::to_string(server); }

  // A delay worked out from the wrong one of these clocks is off by 22 hours, which no expected
  // value would hide.
  std::int64_t device = winterTime(2027y / January / 13, 10h);
  std::int64_t server = winterTime(2027y / January / 12, 12h);
};

class PushDataTest : public testing::Test, protected test::TestPlatform {
 protected:
  PushDataTest() {
    services.add<platform::NetworkService>(server);
    services.add(reminders);
    services.add(animation);
    // Has to come last, because the module does not notice services that are added after its
    // construction.
    push.emplace(services, clocks, screens, events, log);
  }

  Lines sendUnlock(const Value& remindTime, const Value& type) {
    // Throws away older lines, so the result holds just what this notification brings about.
    takeOutput();
    push->CS_STAGE_UNLOCK_BIGMAP_NTF(Value::record({{"RemindTime", remindTime}, {"UnlockType", type}}));
    return takeOutput();
  }

  const test::TimeZone zone{kZone};
  TwoClocks clocks;
  test::RecordingLog animationLog;
  desktop::UnlockMapAnimation animation{animationLog};
  // Optional, so that a test can build the module anew. Being declared last, it is destroyed
  // before the clocks and the animation it works with.
  std::optional<PushData> push;
};

TEST_F(PushDataTest, WithdrawsEverythingBeforeItSetsTheWeeklyReminder) {
  // A reminder needs a WeekFlag of 1 and a WeekSecond above 0. Pending reminders are withdrawn
  // first whatever the record holds, even null; in the opposite order the new one would be lost
  // with them.
  const std::pair<const char*, Lines> cases[] = {
      {R"({"WeekFlag": 1, "WeekSecond": 3600})",
       {"cancel all", "cancel " + kWeek,
        "reminder " + kWeek + " 3600 【小花猫@你】新一周的周赛又开始啦，快来参加哟~"}},
      {R"({"WeekFlag": 1, "WeekSecond": 0})", {"cancel all"}},
      {R"({"WeekFlag": 1, "WeekSecond": -5})", {"cancel all"}},
      {R"({"WeekFlag": 2, "WeekSecond": 3600})", {"cancel all"}},
      {"null", {"cancel all"}}};
  for (const auto& [record, shown] : cases) {
    push->CS_CORVAK_CONFIG_NTF(json(record));
    EXPECT_EQ(takeOutput(), shown) << record;
  }
}

TEST_F(PushDataTest, KeepsASwitchOnUntilALogoutThatWithdrawsNothing) {
  // A flag of 1 switches on, 2 has no effect, and a later 0 does not switch off again. The rows
  // build on one another, so their order matters.
  const std::tuple<const char*, bool, bool> steps[] = {
      {R"({"HeartFlag": 2, "UnlockMapFlag": 2})", false, false},
      {R"({"HeartFlag": 1, "UnlockMapFlag": 0})", true, false},
      {R"({"HeartFlag": 0, "UnlockMapFlag": 1})", true, true},
      {R"({"HeartFlag": 0, "UnlockMapFlag": 0})", true, true}};
  for (const auto& [record, heart, unlock] : steps) {
    push->CS_CORVAK_CONFIG_NTF(json(record));
    EXPECT_EQ(push->shouldPushHeart(), heart) << record;
    EXPECT_EQ(push->unlockPushFlag, unlock) << record;
  }
  // Leaves one reminder pending, due at 12:01 server time.
  sendUnlock(clocks.server + 60, 3);

  // Resets the module's own state but leaves that reminder with the service. The unlock switch is
  // off again too, so the unlock sent at the end sets nothing.
  push->clear();
  EXPECT_FALSE(push->shouldPushHeart());
  EXPECT_FALSE(push->ifRecieveUnlockNtf());
  EXPECT_EQ(push->getBigMapUnlockTime(), -1);
  EXPECT_EQ(push->getUnlockAnimoFlag(), 0);
  EXPECT_EQ(reminders.pending().size(), 1U);
  EXPECT_EQ(sendUnlock(clocks.server + 60, 0), Lines{});
}

TEST_F(PushDataTest, RemindsOfAnUnlockOnlyByDayAndByTheServersClock) {
  push->CS_CORVAK_CONFIG_NTF(json(R"({"UnlockMapFlag": 1})"));
  // Tomorrow as the server sees it, from noon on the 12th. By the device's clock, at 10:00 on the
  // 13th, 9:00 would already be past.
  const auto tomorrow = [](seconds time) { return winterTime(2027y / January / 13, time); };
  const std::string cancel = "cancel " + kUnlock;
  const auto in = [](std::int64_t delay) {
    return "reminder " + kUnlock + ' ' + std::to_string(delay) + " text 531033";
  };
  const std::int64_t summerMorning = summerTime(2027y / July / 1, 9h);
  // The local hour must lie from 9 to 22, so 9:00 and 22:59:59 pass and 23:00 does not. Noon to
  // 9:00 the next day is 21 hours. In July the summer offset decides: by winter time 9:00 would be
  // 8:00 and refused. Types 1 and 2 end with a withdrawal, even right after a reminder was set.
  // With type 0, a time that is not ahead only withdraws: 1 is 19:00:01 on 31 December 1969,
  // within the hours but past. There, 0 and the two extremes do nothing.
  const std::tuple<std::int64_t, int, Lines> cases[] = {
      {tomorrow(9h - 1s), 0, {}},
      {tomorrow(9h), 0, {cancel, in(21 * kHour)}},
      {tomorrow(23h - 1s), 3, {cancel, in(35 * kHour - 1)}},
      {tomorrow(23h), 0, {}},
      {summerMorning, 0, {cancel, in(summerMorning - clocks.server)}},
      {summerTime(2027y / July / 1, 23h), 0, {}},
      {tomorrow(9h), 1, {cancel, in(21 * kHour), cancel}},
      {0, 2, {cancel}},
      {clocks.server, 0, {cancel}},
      {1, 0, {cancel}},
      {0, 0, {}},
      {INT64_MIN, 0, {}},
      {INT64_MAX, 0, {}}};
  for (const auto& [time, type, shown] : cases) {
    SCOPED_TRACE(time);
    EXPECT_EQ(sendUnlock(time, type), shown);
    // The same values sent as text must act like the numbers.
    EXPECT_EQ(sendUnlock(std::to_string(time), std::to_string(type)), shown);
    // The time is kept as received, even when no reminder could be made of it.
    EXPECT_EQ(push->getBigMapUnlockTime(), time);
    EXPECT_EQ(push->getUnlockAnimoFlag(), type);
    EXPECT_TRUE(push->ifRecieveUnlockNtf());
  }
  // Thirteen cases sent twice give 26 lines, so the animation is told of an unlock whether or not
  // a reminder is set.
  EXPECT_EQ(animationLog.lines.size(), 2 * std::size(cases));
}

TEST_F(PushDataTest, FindsTheNextFullHourOfADay) {
  // The hour found is strictly after now: at 20:00 sharp it is a whole day away, at 20:30 a day
  // less 1800 seconds. It is found on the local calendar, not by adding 86400 seconds, so 9:00 to
  // 9:00 takes 23 hours into 14 March and 25 into 7 November. The last row starts at the second
  // 1:30 of that night, half an hour before 2:00.
  const std::tuple<std::int64_t, int, std::int64_t> cases[] = {
      {winterTime(2027y / January / 13, 19h + 59min), 20, 60},
      {winterTime(2027y / January / 13, 20h), 20, kDay},
      {winterTime(2027y / January / 13, 20h + 30min), 20, kDay - 1800},
      {winterTime(2026y / December / 31, 24h - 1s), 0, 1},
      {winterTime(2027y / March / 13, 9h), 9, 23 * kHour},
      {winterTime(2027y / March / 14, 1h), 9, 7 * kHour},
      {summerTime(2027y / July / 1, 9h), 9, kDay},
      {summerTime(2027y / November / 6, 9h), 9, 25 * kHour},
      {winterTime(2027y / November / 7, 1h + 30min), 2, 1800}};
  for (const auto& [now, hour, delay] : cases) {
    clocks.device = now;
    EXPECT_EQ(push->getNextDayTime(hour), delay) << now;
  }
}

TEST_F(PushDataTest, FindsTheNextFullHourOfAWeekday) {
  // Weekdays run from 1 for Monday to 7 for Sunday. If the hour has struck on the day itself, the
  // next week is meant: Wednesday 10:00 gives 7 days less an hour. Before the Sunday of the March
  // row the clocks go forward, which takes an hour off six days; the November row gains one.
  const std::tuple<std::int64_t, int, std::int64_t> cases[] = {
      {winterTime(2027y / January / Wednesday[2], 10h), 3, 7 * kDay - kHour},
      {winterTime(2027y / January / Wednesday[2], 9h), 3, 7 * kDay},
      {winterTime(2027y / January / Monday[2], 8h), 1, kHour},
      {winterTime(2027y / January / Sunday[last], 9h), 3, 3 * kDay},
      {winterTime(2027y / January / Sunday[2], 8h), 7, kHour},
      {winterTime(2027y / March / Monday[2], 9h), 7, 6 * kDay - kHour},
      {summerTime(2027y / November / Friday[1], 9h), 1, 3 * kDay + kHour}};
  for (const auto& [now, weekday, delay] : cases) {
    clocks.device = now;
    EXPECT_EQ(push->getNextWeekTime(weekday, 9), delay) << now;
  }
}

TEST_F(PushDataTest, FindsTheNextFullHourOfADayOfTheMonth) {
  // A day that the month lacks runs on into the following one: 31 February becomes 3 March in 2027
  // and 2 March in the leap year 2028, and 31 April becomes 1 May. A date already past moves to
  // the next month, across the end of the year too. The last two rows cross a clock change, and
  // the due time stays 9:00 local.
  const std::tuple<std::int64_t, int, std::int64_t> cases[] = {
      {winterTime(2027y / January / 31, 8h), 31, winterTime(2027y / January / 31, 9h)},
      {winterTime(2027y / January / 31, 10h), 31, winterTime(2027y / March / 3, 9h)},
      {winterTime(2028y / January / 31, 9h), 31, winterTime(2028y / March / 2, 9h)},
      {winterTime(2027y / January / 31, 8h), 5, winterTime(2027y / February / 5, 9h)},
      {summerTime(2027y / April / 10, 23h), 31, summerTime(2027y / May / 1, 9h)},
      {winterTime(2027y / December / 20, 8h), 5, winterTime(2028y / January / 5, 9h)},
      {winterTime(2027y / March / 1, 9h), 20, summerTime(2027y / March / 20, 9h)},
      {summerTime(2027y / October / 25, 9h), 20, winterTime(2027y / November / 20, 9h)}};
  for (const auto& [now, day, due] : cases) {
    clocks.device = now;
    EXPECT_EQ(push->getNextMonthTime(day, 9), due - now) << now;
  }
}

TEST_F(PushDataTest, SchedulesEachConfiguredEntryByItsCircle) {
  // It is 10:00 on Wednesday the 13th. With a delay of 0 the pending reminder is only withdrawn.
  const std::pair<const char*, std::int64_t> cases[] = {
      {R"({"circle_type": 0, "fix_time": "2027-01-13 10:00:30"})", 30},
      {R"({"circle_type": 1, "date": 5, "time_point": 12})", 2 * kHour},
      {R"({"circle_type": 2, "date": 5, "time_point": 12})", 2 * kDay + 2 * kHour},
      {R"({"circle_type": 3, "date": 5, "time_point": 12})", 23 * kDay + 2 * kHour},
      {R"({"circle_type": 1, "time_point": 12, "id": 4})", 2 * kHour},
      {R"({"circle_type": 1, "time_point": 12, "id": 3})", 0},
      {R"({"circle_type": 1, "time_point": 12, "id": 1})", 0},
      {R"({"circle_type": 4, "date": 5, "time_point": 12})", 0},
      {R"({"circle_type": 0, "fix_time": "2027-01-13 09:00:00"})", 0},
      {R"({"circle_type": 0, "fix_time": "soon"})", 0},
      {R"({"circle_type": 0})", 0},
      {R"({"circle_type": 1})", 0},
      {R"({"circle_type": 2, "time_point": 12})", 0},
      {R"({"circle_type": 3, "date": 5})", 0},
      {R"({"circle_type": 1, "time_point": 4294967308})", 0},
      {R"({"circle_type": 2, "date": -2147483648, "time_point": 2147483647})", 0}};
  // Circle 0 is a fixed time, 1 the next such hour, 2 a weekday and 3 a day of the month, so date
  // 5 means Friday the 15th or 5 February. An unknown circle, a missing field or a past or
  // unreadable time sets no reminder. The time_point 4294967308 is 2^32 + 12 and would pass for
  // hour 12 if cut to 32 bits; the last row holds extremes that would overflow 32-bit sums.
  for (const auto& [fields, delay] : cases) {
    const Value entry = json(R"({"open": 1, "corvak_type": 12, "content": "come back"})");
    // Lays the row's fields over an entry that is open and has a type and content, so the outcome
    // depends on the row alone.
    for (const auto& [name, value] : json(fields).fields()) entry.set(name, value);
    server.notify(kConfigNtf, Value::record({{"config", Value::list({entry})}}));
    Lines shown{"cancel 12 Corvak12"};
    if (delay > 0) shown.push_back("reminder 12 Corvak12 " + std::to_string(delay) + " come back");
    shown.emplace_back("event Push.TutorialCorvak");
    EXPECT_EQ(takeOutput(), shown) << fields;
  }
  // Asked directly, it gives a negative difference for a past time. Leaving such a reminder unset
  // is up to the scheduling, as the same time in the table shows.
  EXPECT_EQ(push->getFixedTime("2027-01-13 09:00:00"), -kHour);
}

TEST_F(PushDataTest, GoesOnPastClosedAndUnusableEntriesAndAnnouncesTheWholeList) {
  // Types 10 and 11 are not open, so their reminders are withdrawn. Type 12 has no content, the
  // next entry no type, and "junk" is no record, so they are skipped without output. The null ends
  // the walk, which is why type 14 brings no cancel.
  const Value record = json(R"({"config": [
      {"open": 0, "corvak_type": 10, "circle_type": 1, "time_point": 11, "content": "closed"},
      {"corvak_type": 11},
      {"open": 1, "corvak_type": 12, "circle_type": 1, "time_point": 11},
      {"open": 1, "circle_type": 1, "time_point": 11, "content": "no type"},
      "junk",
      {"open": 1, "corvak_type": 13, "circle_type": 1, "time_point": 11, "content": "good"},
      null,
      {"open": 0, "corvak_type": 14}]})");
  Value announced;
  // Logs out and sends another notification while the event is still being raised. That record has
  // no config and raises no event; if it did, this listener would call itself without end.
  events.registerEvent("Push.TutorialCorvak", this, [&](const Value& list) {
    announced = list;
    push->clear();
    server.notify(kConfigNtf, Value::record());
  });
  push->clear();  // The binding outlives a logout.
  server.notify(kConfigNtf, record);
  EXPECT_EQ(takeOutput(), (Lines{"cancel 10 Corvak10", "cancel 11 Corvak11", "cancel 13 Corvak13",
                                 "reminder 13 Corvak13 3600 good", "event Push.TutorialCorvak"}));
  // The listener gets the list as it arrived, including the entries that were skipped or never
  // reached.
  EXPECT_EQ(announced, record["config"]);
}

TEST_F(PushDataTest, TracesWhatArrives) {
  push->CS_CORVAK_CONFIG_NTF(json(R"({"HeartFlag": 1})"));
  // The type is left empty here, and the log shows the record without that field.
  sendUnlock(5, {});
  server.notify(kConfigNtf, json(R"({"config": [{"id": 2, "open": 1}]})"));
  push->clear();
  // The log is compared from the fixture's construction of the module onwards. A config is logged
  // as a whole first and then by entry.
  EXPECT_EQ(log.lines, (Lines{"PushData:ctor", "[info] PushData: CS_CORVAK_CONFIG_NTF {HeartFlag: 1}",
                              "PushData: CS_STAGE_UNLOCK_BIGMAP_NTF {RemindTime: 5}",
                              "PushData onRecPushConfigNtf {config: [{id: 2, open: 1}]}",
                              "[info] PushData onRecPushConfigNtf TutorialCorvakPush {id: 2, open: 1}",
                              "PushData:clear"}));
}

TEST_F(PushDataTest, DoesWithoutTheServicesThatWereMissingAtTheStart) {
  desktop::ServiceRegistry late;
  // Destroys the fixture's module and builds one on the still empty registry.
  push.emplace(late, clocks, screens, events, log);
  late.add<platform::NetworkService>(server);
  late.add(reminders);
  late.add(animation);

  const Value record = json(R"({"HeartFlag": 1, "UnlockMapFlag": 1, "WeekFlag": 1, "WeekSecond": 60,
      "config": [{"open": 1, "corvak_type": 9, "circle_type": 1, "time_point": 11, "content": "hello"}]})");
  // The new module found no network service to bind to, so this has no effect. The one event
  // expected below comes from the direct call.
  server.notify(kConfigNtf, record);
  push->CS_CORVAK_CONFIG_NTF(record);
  push->onRecPushConfigNtf(record);
  EXPECT_EQ(takeOutput(), Lines{"event Push.TutorialCorvak"});
  EXPECT_EQ(sendUnlock(clocks.server + 60, 1), Lines{});
  // The switches and the unlock time are still kept; what falls away without the services is
  // setting and withdrawing reminders and the animation.
  EXPECT_TRUE(push->shouldPushHeart());
  EXPECT_EQ(push->getBigMapUnlockTime(), clocks.server + 60);
  EXPECT_EQ(animationLog.lines, Lines{});
}

}  // namespace
}  // namespace app::data
