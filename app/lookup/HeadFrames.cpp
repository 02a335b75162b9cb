/*
 * Finds frames by table key and splits a frame's `action` at semicolons, turning a failed parse
 * into an empty list.
 */
#include "app/lookup/HeadFrames.h"

#include "app/lookup/Text.h"

namespace app::lookup {

using exported_data::HeadFrameConfig;
using exported_data::HeadFrameConfigRow;

const HeadFrameConfigRow* headFrameById(int frameId) { return HeadFrameConfig.find(frameId); }

std::vector<int> headFrameEffectIds(const HeadFrameConfigRow& frame) {
  return parseIntList(frame.action, ';').value_or(std::vector<int>{});
}

}  // namespace app::lookup
