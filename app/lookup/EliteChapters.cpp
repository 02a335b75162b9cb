/*
 * Maps a chapter and a place to a row key, the same way for the map and the reward table. The
 * other functions build on that one bounds-checked calculation.
 */
#include "app/lookup/EliteChapters.h"

#include "app/lookup/Stages.h"

namespace app::lookup {
namespace {

using namespace exported_data;

/// Both elite tables hold whole chapters, under one run of keys from 1.
template <class Row>
const Row* rowAt(const ExportedTable<Row>& table, int chapter, int place) {
  const int chapters = static_cast<int>(table.size()) / kStagesPerEliteChapter;
  // The place is checked by itself because chapter 1, place 7 would otherwise give key 7, the
  // first stage of chapter 2.
  if (chapter < 1 || chapter > chapters || place < 1 || place > kStagesPerEliteChapter) return nullptr;
  // Chapter 2, place 3 is key 6 + 3 = 9.
  return table.find((chapter - 1) * kStagesPerEliteChapter + place);
}

}  // namespace

const EliteLevelMapConfigRow* eliteNode(int chapter, int place) {
  return rowAt(EliteLevelMapConfig, chapter, place);
}

std::span<const EliteLevelMapConfigRow> eliteNodesOfChapter(int chapter) {
  const auto* first = eliteNode(chapter, 1);
  const auto* last = eliteNode(chapter, kStagesPerEliteChapter);
  if (!first || !last) return {};
  // The span relies on a chapter's rows lying side by side in key order.
  return {first, last + 1};
}

const EliteStageRewardRow* eliteReward(int chapter, int place) {
  return rowAt(EliteStageReward, chapter, place);
}

std::optional<int> eliteStageId(int chapter, int place) {
  const auto* node = eliteNode(chapter, place);
  if (!node) return std::nullopt;
  return kFirstEliteStageId + node->ID - 1;
}

}  // namespace app::lookup
