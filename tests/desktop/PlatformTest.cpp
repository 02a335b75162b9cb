/// The desktop's files, scheduler, clock, event hub and feed reader, each on its own.
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "desktop/DesktopFiles.h"
#include "desktop/LineReader.h"
#include "tests/desktop/Sandbox.h"
#include "tests/support/TestPlatform.h"

namespace desktop::test {
namespace {

using namespace testing;
using app::Value;
using app::test::json;
using app::test::TimeZone;

struct SaveFile : Test {
  // Must stay above the members below, which take their paths from it when they are initialised.
  Sandbox folder;
  DesktopFiles files{folder.path("Documents"), folder.path("resources")};
  const std::string name = "Documents/Saves/Pets.dat";
  const std::string path = files.writablePath() + "Saves/Pets.dat";
};

TEST_F(SaveFile, KeepsEveryKindOfValue) {
  // The values are ones that a careless round trip changes: 9007199254740993 is 2^53 + 1, which a
  // double cannot hold, "least" is the smallest 64-bit integer, 2.0 must not turn into an integer,
  // nor "12" into a number.
  const Value table =
      json(R"({"id": 9007199254740993, "least": -9223372036854775808, "real": 0.1, "whole": 2.0,
      "digits": "12", "text": "猫\u0000\"\n", "no": false, "list": [1, null, [], {}]})");
  // In a feed, a record like this stands for a constant. In a save file it must come back as the
  // plain record it is.
  table.set("named", Value::record({{"const", "ATTR_ITEM"}}));
  // The first write leaves a file behind, so the second has to replace its content entirely.
  ASSERT_TRUE(files.writeTableToFile(path, json(R"({"old": 1})")));
  ASSERT_TRUE(files.writeTableToFile(path, table));

  const Value loaded = files.readTableFromFile(folder.path(name));
  EXPECT_EQ(describe(loaded), describe(table));
  EXPECT_EQ(loaded["whole"].kind(), Value::Kind::Real);
}

TEST_F(SaveFile, ReadsAsNothingWhenMissingOrDamaged) {
  EXPECT_EQ(files.readTableFromFile(path), Value());
  // Here the path is that of a folder, which exists but holds no table.
  EXPECT_EQ(files.readTableFromFile(files.writablePath()), Value());
  // In turn: empty, cut short, two tables, no table at all, NUL bytes after a table, invalid
  // UTF-8, and nesting far too deep. The length 4 keeps the two NULs in the string.
  const Lines damaged = {"",
                         R"({"a": [1, 2)",
                         "{} {}",
                         "5",
                         std::string("{}\0\0", 4),
                         "{\"a\": \"\xFF\"}",
                         std::string(100'000, '[') + std::string(100'000, ']')};
  for (const std::string& content : damaged) {
    folder.write(name, content);
    EXPECT_EQ(files.readTableFromFile(path), Value()) << content.substr(0, 20);
  }
}

TEST_F(SaveFile, SurvivesAWriteThatFailsOrCrashesHalfway) {
  ASSERT_TRUE(files.writeTableToFile(path, json(R"({"old": 1})")));
  // Three ways to fail before the saved file is touched: text that is not UTF-8, a path below a
  // file, and a path that is a folder.
  EXPECT_FALSE(files.writeTableToFile(path, Value::record({{"text", "\xFF"}})));
  EXPECT_FALSE(files.writeTableToFile(path + "/below-a-file", json("{}")));
  EXPECT_FALSE(files.writeTableToFile(files.writablePath() + "Saves", json("{}")));

  // The size limit stands in for a full disk and, when its signal ends the process, for a crash.
  const auto writeBeyondTheLimit = [&](void (*onLimit)(int)) {
    // EXPECT_EXIT runs this in a child process, so neither the limit nor the signal handler
    // reaches the rest of the tests. The table needs over 1000 bytes and the limit is 100, so the
    // write stops partway.
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, onLimit);
    // _exit skips destructors and exit handlers, which are the parent's business. The status
    // carries the result: 1 means that the write reported its failure.
    _exit(files.writeTableToFile(path, Value::record({{"new", std::string(1000, 'x')}})) ? 0 : 1);
  };
  // With the signal ignored the write call fails and the function returns false. With the handler
  // below, the process ends in the middle of the write.
  EXPECT_EXIT(writeBeyondTheLimit(SIG_IGN), ExitedWithCode(1), "");
  EXPECT_EXIT(writeBeyondTheLimit([](int) { _exit(2); }), ExitedWithCode(2), "");
  EXPECT_EQ(describe(files.readTableFromFile(path)), "{old: 1}");

  // Whatever the broken attempts left in the folder must not hinder the next write.
  EXPECT_TRUE(files.writeTableToFile(path, json(R"({"new": 2})")));
  EXPECT_EQ(describe(files.readTableFromFile(path)), "{new: 2}");
}

TEST(FrameScheduler, CallsAtTheIntervalAsOftenAsAsked) {
  // A count of -1 repeats without end and 0 means no call. The first call comes after a full
  // interval, not at once, and an interval of 0 behaves like 1.
  const struct {
    int interval, times;
    std::vector<int> frames;
  } cases[] = {{10, -1, {10, 20, 30}}, {4, 2, {4, 8}}, {0, 2, {1, 2}}, {1, 0, {}}};
  for (const auto& expected : cases) {
    FrameScheduler scheduler;
    std::vector<int> frames;
    int frame = 0;
    scheduler.schedule(
        nullptr, [&] { frames.push_back(frame); }, expected.interval, expected.times);
    while (++frame <= 30) scheduler.tick();
    EXPECT_EQ(frames, expected.frames);
    // Jobs with a count are dropped once it is used up; the endless one keeps the scheduler busy.
    EXPECT_EQ(scheduler.isIdle(), expected.times >= 0);
  }
}

TEST(FrameScheduler, AJobMayRemoveItselfAndOthersAndAddNewOnes) {
  FrameScheduler scheduler;
  Lines calls;
  const auto note = [&](const std::string& name) { return [&calls, name] { calls.push_back(name); }; };
  const int owner = 0;
  FrameScheduler::Handle first = 0;
  // The text is too long to be stored inside the string object, so it lives on the heap. If
  // removal destroyed the running job at once, reading it afterwards would touch freed memory. The
  // handle is captured by reference because it is known only after scheduling.
  const auto upheaval = [&, name = std::string("the first, whose captures outlive its removal")] {
    scheduler.removeFrame(first);
    scheduler.unScheduleAllOfRef(&owner);
    scheduler.schedule(&owner, note("added"), 1, 1);
    calls.push_back(name);
  };
  first = scheduler.schedule(nullptr, upheaval, 1, -1);
  scheduler.schedule(&owner, note("removed"), 1, -1);
  scheduler.schedule(nullptr, note("kept"), 1, -1);

  scheduler.tick();
  // A job removed during a tick is not called even if it was due in that tick, and a job added
  // during a tick waits for the next one.
  EXPECT_THAT(calls, ElementsAre(StartsWith("the first"), "kept"));
  calls.clear();
  scheduler.tick();
  EXPECT_THAT(calls, ElementsAre("kept", "added"));
}

TEST(FrameScheduler, AJobMayHoldTheLastReferenceToAnOwnerThatUnschedulesWhenItGoes) {
  for (const bool byOwner : {false, true}) {
    FrameScheduler scheduler;
    const int name = 0;
    // A shared_ptr made from nullptr with a deleter still runs the deleter when the last reference
    // goes. Destroying the job therefore calls back into the scheduler while it is removing that
    // job.
    std::shared_ptr<void> owner(nullptr, [&](void*) { scheduler.unScheduleAllOfRef(&name); });
    const auto handle = scheduler.schedule(
        &name, [owner = std::move(owner)] {}, 1, -1);
    // A second job of the same owner gives the removal by owner something left to do after that
    // nested call.
    if (byOwner)
      scheduler.schedule(
          &name, [] {}, 1, -1);
    byOwner ? scheduler.unScheduleAllOfRef(&name) : scheduler.removeFrame(handle);
    EXPECT_TRUE(scheduler.isIdle());
  }
}

TEST(DesktopClock, SetByHandItAddsUpSmallStepsExactly) {
  DesktopClock clock(1000);
  // In doubles, ten additions of 0.1 make slightly less than 1, so a plain sum would still show
  // 1000 after the tenth step.
  for (int step = 0; step < 9; ++step) clock.advance(0.1);
  EXPECT_EQ(clock.deviceTime(), 1000);
  clock.advance(0.1);
  EXPECT_EQ(clock.deviceTime(), 1001);
  EXPECT_EQ(clock.get_server_time(), Value(1001));
  EXPECT_EQ(clock.time_now(), 1.0);
}

TEST(DesktopClock, TheCalendarCarriesOverflowAndHonoursDaylightSaving) {
  const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const DesktopClock clock;
  constexpr std::int64_t kSaturdayAtNine = 1'806'134'400;  // 27 March 2027; the clocks go forward that night.
  EXPECT_EQ(clock.fromLocal({2027, 3, 27, 9}), kSaturdayAtNine);
  // The night loses an hour, so nine o'clock comes 23 hours later, not 24.
  EXPECT_EQ(clock.fromLocal({2027, 3, 28, 9}), kSaturdayAtNine + 23 * 3600);
  // Month 14 of 2026 is February 2027, and its day 55 is 55 - 28 = 27 March.
  EXPECT_EQ(clock.fromLocal({2026, 14, 55, 9}), kSaturdayAtNine);

  const auto sunday = clock.toLocal(kSaturdayAtNine + 23 * 3600 + 62).value();
  // The last field is the weekday, with Sunday as 7. The added 62 seconds give minute 1 and second
  // 2.
  EXPECT_THAT(sunday, FieldsAre(2027, 3, 28, 9, 1, 2, 7));

  EXPECT_EQ(clock.toLocal(INT64_MAX), std::nullopt);
  // Cut to 32 bits this day would be 27 again and look valid.
  EXPECT_EQ(clock.fromLocal({2027, 3, 27 + (std::int64_t{1} << 32)}), std::nullopt);
  EXPECT_EQ(clock.fromLocal({INT64_MIN}), std::nullopt);
}

TEST(DesktopClock, ReadsDatesInTheLocalZone) {
  // POSIX zone strings count westwards, so -8 means eight hours ahead of UTC, and 16:00 here is
  // 08:00 UTC.
  const TimeZone zone("CST-8");
  // Missing seconds count as 0 and a missing time as midnight. Unlike fromLocal, which carries it
  // over, this refuses month 13, as well as trailing text.
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      {"2027-01-15 16:00:07", 1'800'000'007}, {"2027-01-15 16:01", 1'800'000'060},
      {"2027-01-15", 1'799'942'400},          {"2027-13-01", std::nullopt},
      {"2027-01-15 at noon", std::nullopt},   {"", std::nullopt}};
  for (const auto& [date, moment] : cases) EXPECT_EQ(DesktopClock().DateToTimeStamp(date), moment) << date;
}

TEST(EventHub, AHandlerMayUnregisterOthersAndRaiseEvents) {
  app::test::TestPlatform client;
  EventHub& hub = client.events;
  Lines calls;
  const int leaving = 0;
  // Registered before the others, so it runs first and removes handlers that the dispatch under
  // way has yet to reach.
  hub.registerEvent("outer", nullptr, [&](const Value& args) {
    hub.unRegisterEventsOfRef(&leaving);
    hub.dispatchEvent("inner", args);
  });
  for (const char* name : {"outer", "inner"}) {
    hub.registerEvent(name, &leaving, [&](const Value&) { calls.emplace_back("gone"); });
    hub.registerEvent(name, nullptr,
                      [&, name](const Value& args) { calls.push_back(name + describe(args)); });
  }
  hub.dispatchEvent("outer", 1);
  // The inner event is handled completely inside the outer one's first handler, so its call is
  // noted first, while the output below names the events in the order they were raised.
  EXPECT_THAT(calls, ElementsAre("inner1", "outer1"));
  EXPECT_THAT(client.takeOutput(), ElementsAre("event outer", "event inner"));
}

TEST(Reminders, OneIsPendingUntilItIsReplacedCancelledOrDue) {
  app::test::TestPlatform client;
  Reminders& reminders = client.reminders;
  // Number and key together identify a reminder: the second call replaces the first, while (1,
  // "b") and (2, "a") each differ in one half and stand apart.
  reminders.registerLocalNotification(1, "a", 5, "replaced");
  reminders.registerLocalNotification(1, "a", 50, "kept");
  reminders.registerLocalNotification(1, "b", 10, "due");
  reminders.registerLocalNotification(2, "a", 50, "cancelled");
  reminders.cancelLocalNotifation(2, "a");
  client.clock.advance(10);
  // Ten seconds on, the one set for 10 is due and gone, and the kept one has 50 - 10 = 40 left.
  EXPECT_THAT(reminders.pending(), ElementsAre(Pair(Pair(1, "a"), 40)));
  reminders.cancelAllNotification();
  EXPECT_THAT(reminders.pending(), IsEmpty());
}

TEST(LineReader, NeverWaitsForASilentPipe) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // /dev/fd makes the pipe's reading end available as a path, which is what the reader takes.
  LineReader reader("/dev/fd/" + std::to_string(ends[0]));
  const auto send = [&](const std::string& text) {
    ASSERT_EQ(write(ends[1], text.data(), text.size()), text.size());
  };
  EXPECT_EQ(reader.next(), std::nullopt);
  send("one\ntw");
  EXPECT_EQ(reader.next(), "one");
  // The unfinished "tw" is held back until the rest arrives. An empty result can mean "nothing
  // yet" or "the end", and hasEnded tells the two apart.
  EXPECT_EQ(reader.next(), std::nullopt);
  send("o\nthree");
  EXPECT_EQ(reader.next(), "two");
  EXPECT_EQ(reader.next(), std::nullopt);
  EXPECT_FALSE(reader.hasEnded());

  // Closing the writing end turns the held "three" into a last line without a break.
  close(ends[1]);
  EXPECT_EQ(reader.next(), "three");
  EXPECT_TRUE(reader.hasEnded());
  close(ends[0]);
}

}  // namespace
}  // namespace desktop::test
