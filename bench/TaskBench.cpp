/// A tick over many waiting tasks, and how starting and finishing them grows with their number.
#include <vector>

#include <benchmark/benchmark.h>

#include "app/coroutine/Coroutine.h"
#include "tests/support/TestPlatform.h"

namespace {

using namespace app::coroutine;

constexpr int kTasks = 10'000;
constexpr double kLongWait = 3600;

Task waitLong() { co_await Coroutine::wait(kLongWait); }

/// Gives each task an owner of its own.
std::vector<std::shared_ptr<int>> startTasks(CoroutineManager& manager, std::int64_t count) {
  std::vector<std::shared_ptr<int>> owners(count);
  // The assignment stores the new owner in the vector and passes it on in one go. The caller gets
  // the vector and decides how long the owners live.
  for (auto& owner : owners) Coroutine::startCoroutine(owner = std::make_shared<int>(), waitLong, manager);
  return owners;
}

void task_tick(benchmark::State& state) {
  app::test::TestPlatform client;
  CoroutineManager manager(client.clock, client.log);
  // Held in a variable so that the owners stay alive through the whole loop.
  const auto owners = startTasks(manager, kTasks);
  for (auto _ : state) manager.doUpdate(0);
}

/// A coroutine with nothing around it.
struct Bare : std::coroutine_handle<> {
  struct promise_type {
    Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    // The body starts running within the call itself, so checkClock() has already looked at the
    // clock once when it returns.
    std::suspend_never initial_suspend() { return {}; }
    // Stopping at the end keeps the frame in existence until destroy(). Otherwise it would free
    // itself and leave the handle dangling.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
};

// The frame keeps a reference, so the clock must outlive the coroutine. The clock must also stay
// below kLongWait while the benchmark runs, since a finished coroutine may not be resumed.
Bare checkClock(const app::platform::Clock& clock) {
  while (clock.time_now() < kLongWait) co_await std::suspend_always();
}

void task_tick_floor(benchmark::State& state) {
  app::test::TestPlatform client;
  std::vector<Bare> coroutines(kTasks);
  for (Bare& coroutine : coroutines) coroutine = checkClock(client.clock);
  for (auto _ : state) {
    for (const Bare& coroutine : coroutines) coroutine.resume();
  }
  // The handle does not own its frame, so each one is released by hand.
  for (const Bare& coroutine : coroutines) coroutine.destroy();
}

void start_and_finish(benchmark::State& state) {
  app::test::TestPlatform client;
  CoroutineManager manager(client.clock, client.log);
  for (auto _ : state) {
    // The temporary vector lives until the inner loop ends. There is one finishing call for each
    // task, so a call that searched through all tasks would show up as quadratic growth.
    for (const auto& owner : startTasks(manager, state.range())) manager.finishAllOfRef(owner);
  }
  state.SetComplexityN(state.range());
}

BENCHMARK(task_tick);
BENCHMARK(task_tick_floor);
BENCHMARK(start_and_finish)->RangeMultiplier(10)->Range(100, 10'000)->Complexity();

}  // namespace
