/*
 * Checks how guides are found and walked. A start event leads to a guide's head row, the head's id
 * leads to its steps in order, and any event can be asked for the steps that wait for it. The last
 * test closes this circle for every row of the sheet.
 */
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "app/lookup/Guides.h"

namespace app::lookup {
namespace {

using exported_data::GuideMainConfig;
using Ids = std::vector<int>;

TEST(Guides, WalksFromTheHeadRowWhateverMainStepSays) {
  // Only a head row's id opens a guide, so 10101, a step inside guide 10100, gives no steps and no
  // start event.
  const std::pair<int, Ids> cases[] = {
      {10100, {10100, 10101, 10102, 10103, 10104}},
      {15300, {15300, 15301, 15302}},
      {15400, {15400, 15401, 15402}},
      {30900, {30900, 30901}},
      {30300, {30300, 30301, 30302, 30303}},  // out of order in the sheet
      {35000, {35000, 35001, 35002}},
      {10101, {}},
      {30901, {}},
      {10500, {}},
      {INT_MAX, {}},
  };
  for (const auto& [guide, expected] : cases) {
    Ids ids;
    for (const GuideStep& step : guideSteps(guide)) ids.push_back(step.id);
    EXPECT_EQ(ids, expected) << guide;
    EXPECT_EQ(guideStartEvent(guide).has_value(), !expected.empty()) << guide;
  }
  // Row 15400 names 15300 as its main step and yet heads a guide of its own.
  EXPECT_EQ(guideStepById(15400)->mainStep, 15300);
  EXPECT_EQ(guideStepById(30901)->mainStep, 30901);
}

TEST(Guides, MatchesEventsExactly) {
  // Holds an event, the ids of the steps waiting for it in order, and whether the first of them
  // heads a guide.
  const struct {
    const char* event;
    Ids waiting;
    bool startsGuide = false;
  } cases[] = {
      {"Guide.FishHunter.Place", {31700}, true},
      {"Guide.FishHunter.Place2", {31702}},
      {"Guide.FishHunter.place", {}},
      {"Guide.PropContest.DrawAnimEnd", {22604, 22606}},
      {"Guid.DrawJiangNan.WaitDrawFinish", {17402}},
      {"Guide.DrawJiangNan.WaitDrawFinish", {}},
      {"Guide.DressUp.GuideStart", {}},   // 15607 names it but does not wait
      {"fc_board_grid_guide_start", {}},  // head rows raise it
      {"", {}},                           // 10401 and others wait with no event named
  };
  for (const auto& [event, waiting, startsGuide] : cases) {
    Ids ids;
    for (const GuideStep* step : guideStepsByTriggerEvent(event)) ids.push_back(step->id);
    EXPECT_EQ(ids, waiting) << event;
    // The list is indexed only when startsGuide is set, so an empty one does no harm.
    EXPECT_EQ(guideByStartEvent(event), startsGuide ? guideStepById(waiting[0]) : nullptr) << event;
  }
}

TEST(Guides, EveryStepIsReachedFromItsGuidesOwnStartEvent) {
  for (const GuideStep& step : GuideMainConfig) {
    SCOPED_TRACE(step.id);
    EXPECT_EQ(guideStepById(step.id), &step);
    // A step's id less its subStep is the id of its head: 10102 - 2 is 10100.
    const auto event = guideStartEvent(step.id - step.subStep);
    ASSERT_TRUE(event);
    const GuideStep* head = guideByStartEvent(*event);
    ASSERT_NE(head, nullptr);
    const auto steps = guideSteps(head->id);
    ASSERT_LT(step.subStep, std::ssize(steps));
    // Compares addresses, so the steps must be the sheet's own rows and not copies. Two guides
    // with one start event would fail here as well.
    EXPECT_EQ(&steps[step.subStep], &step);
  }
}

}  // namespace
}  // namespace app::lookup
