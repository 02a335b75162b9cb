/*
 * Turns the stage counts of the small maps into ranges of stage ids, once, and uses them both
 * ways: from a map to its stages and from a stage to its map. Ranges and table rows are matched by
 * position.
 */
#include "app/lookup/SmallMaps.h"

#include <algorithm>
#include <vector>

namespace app::lookup {
namespace {

using namespace exported_data;

/// One for each row of the table, in the same order.
const std::vector<StageRange>& stageRanges() {
  static const auto ranges = [] {
    std::vector<StageRange> all;
    int last = 0;
    for (const auto& map : PuzzleBigMapItem) {
      // With counts of 10 and 15, the ranges are 1 to 10 and 11 to 25.
      all.push_back({last + 1, last + map.StageCount});
      last += map.StageCount;
    }
    return all;
  }();
  return ranges;
}

}  // namespace

const PuzzleBigMapItemRow* smallMapById(int smallMapId) { return PuzzleBigMapItem.find(smallMapId); }

std::optional<StageRange> stagesOfSmallMap(int smallMapId) {
  const auto* map = smallMapById(smallMapId);
  if (!map) return std::nullopt;
  // The row's distance from the start of the table is its index in the ranges.
  return stageRanges()[map - PuzzleBigMapItem.begin()];
}

std::optional<SmallMapPlace> smallMapOfStage(int stageId) {
  const auto& ranges = stageRanges();
  // Finds the first range that ends at or after the stage. In the example above, stage 11 gets the
  // range 11 to 25 and place 1.
  const auto range = std::ranges::lower_bound(ranges, stageId, {}, &StageRange::last);
  // The second test catches ids below 1, for which the search stops at the first range.
  if (range == ranges.end() || stageId < range->first) return std::nullopt;
  const auto& map = PuzzleBigMapItem.begin()[range - ranges.begin()];
  return SmallMapPlace{map.SmallMapID, stageId - range->first + 1};
}

}  // namespace app::lookup
