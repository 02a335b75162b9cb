#include <stdexcept>
#include <utility>

#include <gmock/gmock.h>

#include "app/coroutine/Coroutine.h"
#include "tests/support/TestPlatform.h"

namespace app::coroutine {
namespace {

using test::Lines;

/// Calls a function when it is destroyed: a body's local, or an owner.
struct OnExit {
  explicit OnExit(std::function<void()> function) : call(std::move(function)) {}
  OnExit(const OnExit&) = delete;
  ~OnExit() { call(); }

  std::function<void()> call;
};

class Tasks : public testing::Test {
 protected:
  std::shared_ptr<Coroutine> start(const Owner& ref, Coroutine::Body body) {
    return Coroutine::startCoroutine(ref, std::move(body), *manager);
  }

  /// An endless task that traces `mark` in each slice. Its local calls `onExit`.
  std::shared_ptr<Coroutine> startTracing(
      const Owner& ref, char mark, std::function<void()> onExit = [] {}) {
    return start(ref, [this, mark, onExit]() -> Task {
      const OnExit local(onExit);
      for (;;) {
        trace += mark;
        co_await Coroutine::wait();
      }
    });
  }

  /// What one tick traced.
  std::string tick(double seconds = 0) {
    trace.clear();
    clock.advance(seconds);
    manager->doUpdate(0);
    return trace;
  }

  bool isListed(const std::shared_ptr<Coroutine>& task) const { return manager->get(task->id) == task; }

  desktop::DesktopClock clock{0};
  test::RecordingLog log;
  std::string trace;
  std::shared_ptr<void> owner = std::make_shared<int>();
  std::shared_ptr<void> other = std::make_shared<int>();
  std::unique_ptr<CoroutineManager> manager = std::make_unique<CoroutineManager>(clock, log);
};

TEST_F(Tasks, StartRunsTheFirstSliceAndIdsAreNeverReused) {
  const auto task = std::make_shared<Coroutine>(
      [this]() -> Task {
        trace += manager->get(1) ? "listed" : "unlisted";
        co_await Coroutine::wait();
        trace += "second";
      },
      *manager);
  EXPECT_EQ(task->id, 1);
  EXPECT_EQ(tick(), "");

  task->start(owner);
  EXPECT_EQ(trace, "listed");
  EXPECT_FALSE(task->isDead());
  EXPECT_EQ(tick(), "second");
  EXPECT_TRUE(task->isDead());
  EXPECT_FALSE(isListed(task));

  manager->reset();
  EXPECT_EQ(startTracing(owner, 'a')->id, 2);
}

TEST_F(Tasks, AWaitEndsAtTheFirstLaterTickWithTheClockFarEnough) {
  const std::pair<double, int> cases[] = {{0, 1}, {-5, 1}, {0.5, 1}, {0.51, 2}, {1.5, 3}};
  for (const auto& waitAndTicks : cases) {
    const double seconds = waitAndTicks.first;
    start(owner, [this, seconds]() -> Task {
      for (int round = 0; round < 2; ++round) {
        co_await Coroutine::wait(seconds);
        trace += 'x';
      }
    });
    for (int round = 0; round < 2; ++round) {
      for (int i = 1; i < waitAndTicks.second; ++i) EXPECT_EQ(tick(0.5), "") << seconds;
      EXPECT_EQ(tick(0.5), "x") << seconds;
    }
  }
}

TEST_F(Tasks, ATickGoesByIdAndLeavesNewTasksForTheNext) {
  startTracing(other, 'a');
  start(owner, [this]() -> Task {
    co_await Coroutine::wait();
    startTracing(Coroutine::persistenceRef, 'n');
  });
  startTracing(owner, 'b');
  startTracing(other, 'c');
  EXPECT_EQ(tick(), "anbc");
  manager->removeDeadCoroutines();
  EXPECT_EQ(tick(), "abcn");
}

TEST_F(Tasks, OneWithoutAnOwnerIsNotResumedAndStaysUntilASweep) {
  const auto orphan = startTracing(owner, 'a');
  const auto unowned = startTracing({}, 'b');
  const auto finished = startTracing(owner, 'c');
  startTracing(other, 'd');
  EXPECT_EQ(trace, "abcd");
  EXPECT_EQ(owner.use_count(), 1);

  finished->finish();
  owner.reset();
  EXPECT_EQ(tick(), "d");
  for (const auto& task : {orphan, unowned, finished}) EXPECT_TRUE(isListed(task)) << task->id;
  manager->removeDeadCoroutines();
  for (const auto& task : {orphan, unowned, finished}) EXPECT_FALSE(isListed(task)) << task->id;
  EXPECT_EQ(tick(), "d");
}

TEST_F(Tasks, AFinishedOneLeavesAtTheNextTickEvenInALongWait) {
  const auto task = start(owner, [this]() -> Task {
    const OnExit local([this] { trace += "dropped"; });
    co_await Coroutine::wait(100);
    trace += "resumed";
  });
  task->finish();
  task->finish();
  task->update(0);
  EXPECT_EQ(trace, "dropped");
  EXPECT_TRUE(task->isDead());
  EXPECT_TRUE(isListed(task));
  EXPECT_EQ(tick(), "");
  EXPECT_FALSE(isListed(task));
}

TEST_F(Tasks, RemoveAndAddMoveATaskToAnotherOwner) {
  const auto task = startTracing(owner, 'a');
  manager->remove(*task);
  EXPECT_EQ(tick(), "");
  manager->add(task, owner);
  manager->add(task, other);
  manager->finishAllOfRef(owner);
  EXPECT_EQ(tick(), "a");
  manager->finishAllOfRef(other);
  EXPECT_EQ(tick(), "");
}

TEST_F(Tasks, FinishAllOfRefStopsThatOwnersTasksAndSweeps) {
  const auto first = startTracing(owner, 'a');
  startTracing(other, 'b');
  const auto second = startTracing(owner, 'c');
  const auto dead = start(other, []() -> Task { co_return; });
  const auto unowned = startTracing({}, 'd');

  Coroutine::finishAllOfRef(owner, *manager);
  EXPECT_THAT(log.lines, testing::ElementsAre(testing::StartsWith("Coroutine.finishAllOfRef")));
  for (const auto& task : {first, second, dead, unowned}) EXPECT_FALSE(isListed(task)) << task->id;
  EXPECT_EQ(tick(), "b");
}

TEST_F(Tasks, EveryFinishAllOfRefSweepsHoweverManyTasksThereAre) {
  for (const int others : {2, 300}) {
    SCOPED_TRACE(others);
    manager = std::make_unique<CoroutineManager>(clock, log);
    for (int i = 0; i < others; ++i) startTracing(other, 'x');
    auto leaving = std::make_shared<int>();
    bool localLives = true;
    startTracing(owner, 'a');
    const auto orphan = startTracing(leaving, 'b', [&] { localLives = false; });

    manager->finishAllOfRef(owner);
    leaving.reset();
    EXPECT_TRUE(isListed(orphan));
    EXPECT_EQ(tick(), std::string(others, 'x'));
    EXPECT_TRUE(isListed(orphan));
    EXPECT_TRUE(localLives);

    manager->finishAllOfRef(std::make_shared<int>());
    EXPECT_FALSE(localLives);
    EXPECT_FALSE(isListed(orphan));
  }
}

TEST_F(Tasks, AnErrorIsPrintedUnderItsStepsBannerAndEndsOnlyThatTask) {
  const auto early = start(owner, []() -> Task {
    throw std::runtime_error("early");
    co_return;
  });
  EXPECT_TRUE(early->isDead());
  EXPECT_TRUE(isListed(early));
  const auto late = start(owner, []() -> Task {
    co_await Coroutine::wait();
    throw 7;
  });
  startTracing(owner, 'a');

  EXPECT_EQ(tick(), "a");
  EXPECT_FALSE(isListed(early));
  EXPECT_FALSE(isListed(late));
  EXPECT_EQ(log.lines,
            (Lines{"========================Start Coroutine Exception========================\nearly",
                   "========================Coroutine Exception========================\nunknown error"}));
  EXPECT_TRUE(start(owner, nullptr)->isDead());
}

TEST_F(Tasks, ATemporaryBodyKeepsItsCapturesUntilItEnds) {
  auto text = std::make_shared<std::string>("kept");
  const std::weak_ptr watched = text;
  const auto task = start(owner, [this, text = std::move(text)]() -> Task {
    const OnExit local([&] { trace += *text; });
    co_await Coroutine::wait();
    trace += *text;
    co_await Coroutine::wait();
  });
  EXPECT_EQ(tick(), "kept");
  task->finish();
  EXPECT_EQ(trace, "keptkept");
  EXPECT_TRUE(watched.expired());
}

TEST_F(Tasks, ABodyThatEndsItselfRunsOnToItsNextWaitAndNoFurther) {
  std::int64_t id = 0;
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"finish", [&] { manager->get(id)->finish(); }},
      {"remove", [&] { manager->remove(*manager->get(id)); }},
      {"finish the owner's tasks", [&] { manager->finishAllOfRef(owner); }},
      {"drop the owner", [&] { owner.reset(); }},
      {"drop the owner and sweep", [&] { owner.reset(), manager->removeDeadCoroutines(); }},
      {"finish and sweep", [&] { manager->get(id)->finish(), manager->removeDeadCoroutines(); }},
      {"finish and tick", [&] { manager->get(id)->finish(), manager->doUpdate(0); }},
  };
  for (const auto& [name, end] : cases) {
    for (const bool inFirstSlice : {true, false}) {
      SCOPED_TRACE(testing::Message() << name << (inFirstSlice ? " at the start" : " in a tick"));
      owner = std::make_shared<int>();
      trace.clear();
      ++id;
      start(owner, [this, end = end, inFirstSlice, captured = std::string(40, 'c')]() -> Task {
        const std::string local(40, 'l');
        if (!inFirstSlice) co_await Coroutine::wait();
        end();
        trace += {captured.back(), local.back()};
        co_await Coroutine::wait();
        trace += "too far";
      });
      EXPECT_EQ(inFirstSlice ? trace : tick(), "cl");
      EXPECT_EQ(tick(), "");
    }
  }
}

TEST_F(Tasks, ABodyMayFinishTheTasksAroundItInATick) {
  startTracing(owner, 'a');
  start(other, [this]() -> Task {
    co_await Coroutine::wait();
    manager->finishAllOfRef(owner);
  });
  startTracing(owner, 'b');
  startTracing(other, 'c');
  EXPECT_EQ(tick(), "ac");
  EXPECT_EQ(tick(), "c");
}

TEST_F(Tasks, AnOwnerOutlivesTheSliceThatDropsItAndMayFinishItsTasksAsItGoes) {
  for (const bool inFirstSlice : {true, false}) {
    Owner ref;
    ref = owner = std::make_shared<OnExit>([&] {
      trace += " gone";
      manager->finishAllOfRef(ref);
    });
    startTracing(owner, 'a', [this] { trace += " dropped"; });
    start(owner, [this, inFirstSlice]() -> Task {
      if (!inFirstSlice) co_await Coroutine::wait();
      owner.reset();
      trace = "slice";
      co_await Coroutine::wait();
    });
    EXPECT_EQ(inFirstSlice ? trace : tick(), "slice gone dropped");
    EXPECT_EQ(tick(), "");
  }
}

TEST_F(Tasks, ADroppedTasksLocalsMayCallTheManager) {
  using Step = std::pair<const char*, std::function<void()>>;
  const Step drops[] = {
      {"finish", [this] { manager->get(1)->finish(); }},
      {"remove", [this] { manager->remove(*manager->get(1)); }},
      {"finish the owner's tasks", [this] { manager->finishAllOfRef(owner); }},
      {"sweep", [this] { owner.reset(), manager->removeDeadCoroutines(); }},
  };
  const Step calls[] = {
      {"tick", [this] { manager->doUpdate(0); }},
      {"sweep", [this] { manager->removeDeadCoroutines(); }},
      {"start", [this] { start(other, []() -> Task { co_await Coroutine::wait(); }); }},
      {"finish the owner's tasks", [this] { manager->finishAllOfRef(owner); }},
  };
  for (const auto& [dropName, drop] : drops) {
    for (const auto& [callName, call] : calls) {
      SCOPED_TRACE(testing::Message() << dropName << ", then " << callName);
      owner = std::make_shared<int>();
      manager = std::make_unique<CoroutineManager>(clock, log);
      int exits = 0;
      startTracing(owner, 'a', [&exits, call = call] { ++exits, call(); });
      const auto sibling = startTracing(owner, 'b');
      startTracing(other, 'c');
      drop();
      sibling->finish();
      EXPECT_EQ(exits, 1);
      EXPECT_EQ(tick(), "c");
    }
  }
}

TEST_F(Tasks, ALocalCannotResumeATaskThatIsFinishedWithItsOwn) {
  startTracing(owner, 'a', [this] { manager->doUpdate(0); });
  startTracing(owner, 'b');
  trace.clear();
  manager->finishAllOfRef(owner);
  EXPECT_EQ(trace, "");
}

TEST_F(Tasks, AManagerThatGoesFinishesItsTasks) {
  CoroutineManager& going = *manager;
  const auto task = startTracing(owner, 'a', [&] { going.finishAllOfRef(other); });
  startTracing(other, 'b', [this] { trace += " dropped"; });
  manager.reset();
  task->update(0);
  EXPECT_TRUE(task->isDead());
  EXPECT_EQ(trace, "ab dropped");
}

}  // namespace
}  // namespace app::coroutine
