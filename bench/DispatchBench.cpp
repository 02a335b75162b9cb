/// The road of a notification, and how storing its entries grows with their number.
#include <array>
#include <unordered_map>

#include <benchmark/benchmark.h>

#include "app/data/DataCenter.h"
#include "tests/support/TestPlatform.h"

namespace {

using app::Value;
namespace zint = app::zint;

// The platform is the base class, so it is complete before `data` is built on it and outlives it.
struct Client : app::test::TestPlatform {
  Client() { data.init(); }

  app::data::DataCenter data{platform};
};

void dispatch(benchmark::State& state) {
  Client client;
  int heard = 0;
  client.data.addNtfListener(zint::CS_INVITE_REWARD_NTF, &heard, [&](const Value&) { ++heard; });
  const Value record = Value::record();
  for (auto _ : state) client.data.onNtf(zint::CS_INVITE_REWARD_NTF, record);
}

// The yardstick for dispatch(): one hash lookup by id, then three handler calls with the same kind
// of record, and no data center in between.
void dispatch_floor(benchmark::State& state) {
  int heard = 0;
  std::unordered_map<int, std::array<app::platform::RecordHandler, 3>> handlers;
  for (const auto& constant : zint::zint_macros) {
    // Constants that share a number land on the same entry, which is simply filled again.
    handlers[constant.number].fill([&](const Value&) { ++heard; });
  }
  const Value record = Value::record();
  int id = zint::CS_INVITE_REWARD_NTF;
  for (auto _ : state) {
    // Hides the value of the id from the optimizer, which could otherwise take it as a constant
    // and move the lookup out of the loop.
    benchmark::DoNotOptimize(id);
    // The result of find() is used unchecked because the loop above has filled an entry for each
    // constant in the table.
    for (const auto& handler : handlers.find(id)->second) handler(record);
  }
}

/// A record that every list-taking handler below finds its list in, with distinct ids in no order.
Value recordWithEntries(std::int64_t count) {
  const Value entries = Value::list();
  for (std::int64_t i = 0; i < count; ++i) {
    // 7919 is prime, so the ids are a permutation of 0 to count - 1 as long as count is no
    // multiple of it. With a count of 1000 they run 0, 919, 838 and so on.
    const std::int64_t id = i * 7919 % count;
    entries.append(Value::record({{"QuestId", id},
                                  {"PetID", id},
                                  {"openid", std::to_string(id)},
                                  {"Para1", id},
                                  {"ActivityType", zint::ACT_CENTER_MONTH_AREA_DISCOUNT}}));
  }
  Value record = Value::record({{"Size", count}, {"CurCount", count}});
  for (const char* list : {"NewQuestInfoList", "PetList", "Baseinfo", "OperaActivityInfoList"}) {
    record.set(list, entries);
  }
  return record;
}

void store(benchmark::State& state, int ntfId) {
  Client client;
  const Value record = recordWithEntries(state.range());
  for (auto _ : state) {
    client.data.onNtf(ntfId, record);
    // Logging out is inside the timed loop, so its cost is part of the result and of the fitted
    // growth.
    client.logOut();
  }
  // Complexity() fits the times against this number, so it has to be the count of entries.
  state.SetComplexityN(state.range());
}

void growth(benchmark::internal::Benchmark* bench) {
  // The multiplier must be set before Range(), which expands the sizes at once: here 1000, 10000
  // and 100000.
  bench->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity();
}

BENCHMARK(dispatch);
BENCHMARK(dispatch_floor);
BENCHMARK_CAPTURE(store, quests, zint::CS_NEW_QUEST_INFO_LIST_NTF)->Apply(growth);
BENCHMARK_CAPTURE(store, pets, zint::CS_PET_LIST_NTF)->Apply(growth);
BENCHMARK_CAPTURE(store, players, zint::CS_RANK_BASE_INFO_NTF)->Apply(growth);
BENCHMARK_CAPTURE(store, discounts, zint::CS_OPERA_ACTIVITY_INFO_NTF)->Apply(growth);

}  // namespace
