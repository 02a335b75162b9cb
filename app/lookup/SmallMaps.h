/// The adventure's small maps. Each holds the next `StageCount` normal stages after the map before it.
#pragma once

#include <optional>

#include "app/exported_data/PuzzleBigMapItem.h"

namespace app::lookup {

/// Both ends belong to the range.
struct StageRange {
  int first = 0;
  int last = 0;

  bool operator==(const StageRange&) const = default;
};

struct SmallMapPlace {
  int smallMapId = 0;
  int place = 0;  ///< counted from 1

  bool operator==(const SmallMapPlace&) const = default;
};

const exported_data::PuzzleBigMapItemRow* smallMapById(int smallMapId);

std::optional<StageRange> stagesOfSmallMap(int smallMapId);

/// Nothing for an elite stage or a stage beyond the last map.
std::optional<SmallMapPlace> smallMapOfStage(int stageId);

}  // namespace app::lookup
