/// Reading the design tables, each way beside the plainest code that does the same work.
#include <array>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/lookup/Goods.h"

namespace {

using app::exported_data::GoodsInfo;
using app::exported_data::GoodsInfoRow;

/// One iteration is one `read`, of the next in a fixed random series drawn from `choices`.
template <class Choice, class Read>
void measure(benchmark::State& state, const std::vector<Choice>& choices, Read read) {
  // The constant seed gives each run, and each way of reading, the same sequence of draws.
  std::mt19937 random(1);
  // Drawn before the timing starts, so that the cost of the generator stays out of the result.
  std::array<Choice, 4096> series;
  for (Choice& choice : series) choice = choices[random() % choices.size()];
  std::size_t next = 0;
  // The counter runs on and the remainder wraps it back to the start of the series. DoNotOptimize
  // keeps a read whose result nobody uses from being dropped.
  for (auto _ : state) benchmark::DoNotOptimize(read(series[next++ % series.size()]));
}

template <class Of>
std::vector<int> ofEachEntry(Of of) {
  // One number for each row, in the table's order, with duplicates kept.
  std::vector<int> numbers;
  for (const GoodsInfoRow& row : GoodsInfo) numbers.push_back(of(row));
  return numbers;
}

const auto keys = ofEachEntry([](const GoodsInfoRow& row) { return GoodsInfo.keyOf(row); });
const auto ids = ofEachEntry([](const GoodsInfoRow& row) { return row.Id; });
const std::vector<std::string> names = {"Id",      "GoodsName",        "GoodsType",         "GoodsSubType",
                                        "GoodsId", "GoodsDescription", "GoodsStageDropDesc"};

void row_by_key(benchmark::State& state) {
  measure(state, keys, [](int key) { return GoodsInfo.find(key)->GoodsType; });
}

void row_by_key_floor(benchmark::State& state) {
  const std::vector<GoodsInfoRow> rows(GoodsInfo.begin(), GoodsInfo.end());
  // Holds only while the keys run from 1 without a gap in the table's order: key 1 reads rows[0].
  measure(state, keys, [&](int key) { return rows[key - 1].GoodsType; });
}

void field_by_name(benchmark::State& state) {
  // The row stays the same throughout, so only the name varies from one read to the next.
  const GoodsInfoRow& row = *GoodsInfo.begin();
  measure(state, names, [&](const std::string& name) { return cast(row)[name].index(); });
}

void field_by_name_floor(benchmark::State& state) {
  std::unordered_map<std::string, std::size_t> positions;
  // The size is taken before the insertion, so "Id" gets 0, "GoodsName" 1 and so on.
  for (const std::string& name : names) positions.emplace(name, positions.size());
  measure(state, names, [&](const std::string& name) { return positions.find(name)->second; });
}

void goods_by_id(benchmark::State& state) {
  measure(state, ids, [](int id) { return app::lookup::goodsById(id); });
}

void goods_by_id_floor(benchmark::State& state) {
  std::unordered_map<int, const GoodsInfoRow*> byId;
  // Points into the table instead of copying rows. Should two rows share an Id, the later one
  // wins.
  for (const GoodsInfoRow& row : GoodsInfo) byId[row.Id] = &row;
  // The lookup cannot miss, since `ids` was gathered from the same rows.
  measure(state, ids, [&](int id) { return byId.find(id)->second; });
}

BENCHMARK(row_by_key);
BENCHMARK(row_by_key_floor);
BENCHMARK(field_by_name);
BENCHMARK(field_by_name_floor);
BENCHMARK(goods_by_id);
BENCHMARK(goods_by_id_floor);

}  // namespace
