// A program of its own, since it replaces the global allocator.
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "app/coroutine/Coroutine.h"
#include "app/data/DataCenter.h"
#include "tests/support/TestPlatform.h"

namespace {

int allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace app {
namespace {

template <class Work>
int allocationsOf(Work work) {
  const int before = allocations;
  work();
  return allocations - before;
}

TEST(Allocation, NoneInADispatch) {
  test::TestPlatform client;
  data::DataCenter data(client.platform);
  ASSERT_GT(allocationsOf([&] { data.init(); }), 0);
  int heard = 0;
  data.addNtfListener(zint::CS_INVITE_REWARD_NTF, &heard, [&](const Value&) { ++heard; });
  const Value record = test::json(R"({"reward": "a text too long to be stored in place"})");

  EXPECT_EQ(allocationsOf([&] { data.onNtf(zint::CS_INVITE_REWARD_NTF, record); }), 0);
  EXPECT_EQ(heard, 1);
}

TEST(Allocation, NoneInATickWhetherTasksWaitResumeOrEnd) {
  using namespace coroutine;
  test::TestPlatform client;
  CoroutineManager manager(client.clock, client.log);
  int ended = 0;
  for (const double seconds : {0.0, 1.0, 100.0}) {
    const auto body = [&ended, seconds]() -> Task {
      co_await Coroutine::wait(seconds);
      co_await Coroutine::wait();
      ++ended;
    };
    Coroutine::startCoroutine(Coroutine::persistenceRef, body, manager);
  }

  for (int tick = 0; tick < 3; ++tick) {
    client.clock.advance(0.5);
    EXPECT_EQ(allocationsOf([&] { manager.doUpdate(0.5); }), 0) << "tick " << tick;
  }
  EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace app
