/*
 * Checks the head frame sheet and its two readers, one finding a frame by id and one turning its
 * action text into effect ids. The reader answers an empty list both for an empty text and for one
 * it cannot read, which is why the last test compares the two over the whole sheet.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/lookup/HeadFrames.h"

namespace app::lookup {
namespace {

using exported_data::HeadFrameConfig;
using exported_data::HeadFrameConfigRow;

TEST(HeadFrames, EveryFrameIsFoundByItsIdAndShowsItsOwnPicture) {
  ASSERT_EQ(HeadFrameConfig.size(), 233U);
  for (const HeadFrameConfigRow& frame : HeadFrameConfig) {
    // Comparing addresses shows that no earlier row has the same id.
    EXPECT_EQ(headFrameById(frame.id), &frame) << frame.id;
    EXPECT_EQ(frame.image, "picc_15_" + std::to_string(frame.id) + "_0.png");
  }
}

TEST(HeadFrames, GapsInTheSeriesFindNothing) {
  for (int id : {0, 1, 1400, 1421, 1422, 1423, 1475, 1500, 1801, 2400, 2439}) {
    EXPECT_EQ(headFrameById(id), nullptr) << id;
  }
}

TEST(HeadFrames, FourFramesAreHidden) {
  std::vector<int> hidden;
  // Pins the exact ids, so hiding or showing a frame in the sheet has to be repeated here.
  for (const HeadFrameConfigRow& frame : HeadFrameConfig) {
    if (frame.canShow == 0) hidden.push_back(frame.id);
  }
  EXPECT_EQ(hidden, (std::vector{1431, 1432, 1433, 1495}));
}

TEST(HeadFrames, ReadsTheEffectList) {
  // Order is kept, only semicolons separate, and one bad part voids the whole list: "8;glow" gives
  // nothing, not 8.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"", {}}, {"1", {1}}, {"8;2;11", {8, 2, 11}}, {"8,2", {}}, {"8;glow", {}}};
  for (const auto& [action, effects] : cases) {
    HeadFrameConfigRow frame{};
    frame.action = action;
    EXPECT_EQ(headFrameEffectIds(frame), effects) << action;
  }
}

TEST(HeadFrames, AnEffectStoredWithADecimalPointReadsAsAWholeNumber) {
  const HeadFrameConfigRow* frame = headFrameById(2438);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->action, "11.0");
  EXPECT_EQ(headFrameEffectIds(*frame), std::vector{11});
}

// A mistyped cell would otherwise cost a frame its effect without a word.
TEST(HeadFrames, EveryFilledActionNamesKnownEffects) {
  for (const HeadFrameConfigRow& frame : HeadFrameConfig) {
    const std::vector<int> effects = headFrameEffectIds(frame);
    // A filled text with no effects is one that could not be read.
    EXPECT_EQ(effects.empty(), frame.action.empty()) << frame.id;
    for (int effect : effects) EXPECT_TRUE(effect >= 1 && effect <= 11) << frame.id;
  }
}

}  // namespace
}  // namespace app::lookup
