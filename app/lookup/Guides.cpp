/*
 * Finds tutorial steps by id or by the event they wait for, and gathers whole guides from
 * consecutive ids. A guide is accepted only by its head row, the one whose `subStep` is 0.
 */
#include "app/lookup/Guides.h"

#include "app/lookup/Index.h"

namespace app::lookup {
namespace {

using exported_data::GuideMainConfig;

constexpr int kTriggerOnEvent = 1;

bool isHead(const GuideStep* step) { return step && step->subStep == 0; }

}  // namespace

const GuideStep* guideStepById(int id) { return GuideMainConfig.find(id); }

std::span<const GuideStep* const> guideStepsByTriggerEvent(std::string_view event) {
  static const Index byEvent(GuideMainConfig, [](const GuideStep& step) {
    // Steps with another trigger are filed under the empty name, which the check below refuses to
    // look up.
    return step.triggerType == kTriggerOnEvent ? step.triggerParams : std::string_view();
  });
  if (event.empty()) return {};
  return byEvent.all(event);
}

const GuideStep* guideByStartEvent(std::string_view event) {
  for (const GuideStep* step : guideStepsByTriggerEvent(event)) {
    if (isHead(step)) return step;
  }
  return nullptr;
}

std::optional<std::string_view> guideStartEvent(int guideId) {
  const GuideStep* head = guideStepById(guideId);
  if (!isHead(head)) return std::nullopt;
  return head->triggerParams;
}

std::span<const GuideStep> guideSteps(int guideId) {
  const GuideStep* head = guideStepById(guideId);
  if (!isHead(head)) return {};
  // Only a gap in the ids ends a guide, and the span needs these rows adjacent in the table.
  const GuideStep* last = head;
  while (const GuideStep* next = guideStepById(last->id + 1)) last = next;
  return {head, last + 1};
}

}  // namespace app::lookup
