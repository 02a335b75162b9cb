/*
 * Checks what a puzzle tool's id leads to: its row, display, tip animation, popup and shop offers.
 * A tool may lack some of these, and the tests pin whether the answer is then null, nullopt or an
 * empty list.
 */
#include <utility>

#include <gtest/gtest.h>

#include "app/lookup/PuzzleTools.h"

namespace app::lookup {
namespace {

using namespace exported_data;

TEST(PuzzleTools, AreFoundByToolIdAndNotByRowKey) {
  // Tool ids skip numbers that the row keys do not: 23 and 24 are missing, so tool 25 has key 23,
  // and at tool 54 the key lags by three.
  const std::pair<int, int> keyOfTool[] = {{1, 1}, {22, 22}, {25, 23}, {33, 30}, {54, 51}};
  for (auto [tool, key] : keyOfTool) {
    ASSERT_NE(toolById(tool), nullptr) << tool;
    EXPECT_EQ(PuzzleItemData.keyOf(*toolById(tool)), key);
  }
  for (int missing : {0, 23, 24, 30, 55}) EXPECT_EQ(toolById(missing), nullptr) << missing;
}

TEST(PuzzleTools, TipAnimationNeedsADisplayRowWithAFileName) {
  EXPECT_EQ(toolTipAnimation(4), "Animation/Menu/Daoju_Tips_chuizi-anim.csb");
  // The cake-eating cannon and hammer are paired with their files the other way round from the other modes'
  // tools.
  EXPECT_EQ(toolTipAnimation(47), "Animation/Menu/Daoju_Tips_SheepCakeBomber-anim.csb");
  EXPECT_EQ(toolTipAnimation(48), "Animation/Menu/Daoju_Tips_SheepCakePushdozer-anim.csb");

  // Tool 27 has a display row that names no file, while tool 28 has no display row; both must end
  // in nullopt.
  EXPECT_NE(toolDisplay(27), nullptr);
  EXPECT_EQ(toolTipAnimation(27), std::nullopt);
  EXPECT_EQ(toolDisplay(28), nullptr);
  EXPECT_EQ(toolTipAnimation(28), std::nullopt);
}

TEST(PuzzleTools, PopupFileDependsOnTheContest) {
  // A contest changes the file of tool 19 but not its clip. Tool 18 keeps a file under
  // RollerCoaster even in a contest.
  const struct {
    int id;
    bool inContest;
    const char* file;
    const char* clip;
  } cases[] = {
      {19, false, "UI/RollerCoaster/PopupGift_0", "show01"},
      {19, true, "UI/RollerContest/anim/PopupGift_0", "show01"},
      {18, true, "UI/RollerCoaster/PopupGift_sim_0", "animation0"},
      {kRevivePopupId, false, "UI/RollerCoaster/PopupGift_1", "show01"},
  };
  for (const auto& c : cases) {
    const auto popup = toolPopup(c.id, c.inContest);
    ASSERT_TRUE(popup) << c.id;
    EXPECT_EQ(popup->file, c.file);
    EXPECT_EQ(popup->clip, c.clip);
  }
  for (int without : {4, 22}) EXPECT_FALSE(toolPopup(without, false)) << without;
}

TEST(PuzzleTools, OffersSkipTheMissingPositions) {
  // An offer keeps its own position when one before it is missing: tool 2 has positions 1 and 3,
  // not 1 and 2.
  const std::pair<int, std::vector<ToolOffer>> cases[] = {
      {1, {{1, 1, 1900}, {2, 1, 1520}, {3, 1, 1520}}},
      {2, {{1, 1, 38}, {3, 1, 28}}},
      {17, {}},
      {18, {{1, 1, 46}}},
      {54, {{1, 3, 60}, {2, 9, 150}, {3, 20, 300}}},
  };
  for (const auto& [tool, offers] : cases) EXPECT_EQ(toolOffers(tool), offers) << tool;
}

}  // namespace
}  // namespace app::lookup
