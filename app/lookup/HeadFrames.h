/// Avatar frames: what a leaderboard entry's `headframeId` is drawn with.
#pragma once

#include <vector>

#include "app/exported_data/HeadFrameConfig.h"

namespace app::lookup {

/// The frame with this id, or null. Hidden frames (`canShow` 0) are found too.
/// A frame shares its id with its bag item, except that the bag's 1421-1423 are the frames 1431-1433.
const exported_data::HeadFrameConfigRow* headFrameById(int frameId);

/// The effects that play on the frame. None when its `action` is empty, or is not a list of whole numbers.
std::vector<int> headFrameEffectIds(const exported_data::HeadFrameConfigRow& frame);

}  // namespace app::lookup
