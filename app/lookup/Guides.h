/// The scripted tutorials, as the guide runner reads them. A guide goes by the id of its head row, and event
/// names are compared exactly, misspellings included.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "app/exported_data/GuideMainConfig.h"

namespace app::lookup {

using GuideStep = exported_data::GuideMainConfigRow;

const GuideStep* guideStepById(int id);

/// The steps that wait for `event`, head rows among them, by ascending id. No name reaches a step that waits
/// with no event named, or one that names an event without waiting.
std::span<const GuideStep* const> guideStepsByTriggerEvent(std::string_view event);

/// The head row of the guide that `event` starts.
const GuideStep* guideByStartEvent(std::string_view event);

std::optional<std::string_view> guideStartEvent(int guideId);

/// The head row and the rows at the ids that follow it. `mainStep` is not consulted: rows 15400 and 30901
/// hold one that would cut their guides in two.
std::span<const GuideStep> guideSteps(int guideId);

}  // namespace app::lookup
