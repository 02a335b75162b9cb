/*
 * Checks the lookups around the goals of a stage: icon and name by condition code, and texts by
 * kind, piece and result. A code can have several variants, each with an icon row of its own,
 * while the name belongs to the code alone. Several tests walk the whole sheets, so that new rows
 * are held to the same rules.
 */
#include <gmock/gmock.h>

#include "app/lookup/PassConditions.h"

namespace app::lookup {
namespace {

using exported_data::PuzzlePassConfig;
using testing::ElementsAre;

constexpr int kWoodenBox = 41;
constexpr int kDevil = 222;

TEST(PassConditions, IconsAreFoundByCodeAndVariantWhereverTheRowStands) {
  // Each case is a code, a variant, the row expected and its icon. Code 212 stands in row 173,
  // after 226 in row 143, so the rows are not in order of code.
  const std::tuple<int, PieceVariant, int, const char*> cases[] = {{1, 0, 1, ""},
                                                                   {kWoodenBox, 2, 20, "icon_336.png"},
                                                                   {160, 0, 109, "icon_01.png"},
                                                                   {226, 0, 143, "icon_373.png"},
                                                                   {212, 1, 173, "icon_349.png"},
                                                                   {kDevil, 7, 176, "icon_359.png"}};
  for (const auto& [code, variant, id, icon] : cases) {
    const auto* row = passConditionIcon(code, variant);
    ASSERT_TRUE(row) << code;
    EXPECT_EQ(row->ID, id);
    EXPECT_EQ(row->IconPath, icon);
  }
  EXPECT_FALSE(passConditionIcon(kWoodenBox, 3));
  // Variants need not start at 0; this code begins at 1.
  EXPECT_FALSE(passConditionIcon(kDevil, 0));
}

TEST(PassConditions, ACodeHasOneNameAndAllItsVariants) {
  // Names are answered as stored, here with a space at the end.
  EXPECT_EQ(passConditionName(206), "PASS_CONDITION_COLLECT_GOURD_1 ");
  EXPECT_EQ(passConditionName(58), "PASS_CONDITION_COLLECT_DOUGHNUT(甜甜圈)");
  EXPECT_EQ(passConditionName(kDevil), "PASS_CONDITION_DEFEAT_DEVIL");
  EXPECT_THAT(passConditionVariants(kDevil), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  for (const auto& row : exported_data::PassConditionIcon) {
    // There is one name for a code, so all rows with that code must have the same Desc.
    EXPECT_EQ(passConditionName(row.PassType), row.Desc) << row.ID;
    EXPECT_EQ(passConditionIcon(row.PassType, row.Data), &row) << row.ID << " is hidden by an earlier row";
  }
}

TEST(PassConditions, UnusedCodesAnswerNothing) {
  for (const int code : {0, 4, 279}) {
    EXPECT_FALSE(passConditionIcon(code, 0)) << code;
    EXPECT_FALSE(passConditionName(code)) << code;
    EXPECT_TRUE(passConditionVariants(code).empty()) << code;
  }
}

TEST(PassConditions, TextsAreFoundByTheWholeTriple) {
  // The result alone can decide: for the same kind and piece, 3 leads to row 8 and 4 to row 7.
  const std::tuple<const char*, const char*, int, int> cases[] = {
      {"kPassCondBoss", "", 3, 8},
      {"kPassCondBoss", "", 4, 7},
      {"kPassCondCollectChess", "STIT_BOX", 2, 109},
      {"kPassCondCollectChess", "STIT_GOURD6", 1, 102},
      {"", "", 0, 1}};
  for (const auto& [kind, piece, result, id] : cases) {
    EXPECT_EQ(passConditionTexts(kind, piece, result), PuzzlePassConfig.find(id)) << id;
  }
  // The piece is known with result 2, but a near match must not be answered.
  EXPECT_FALSE(passConditionTexts("kPassCondCollectChess", "STIT_BOX", 3));
  EXPECT_FALSE(passConditionTexts("kPassCondCollectChess", "STIT_PICKFRUITS_1", 0));
}

TEST(PassConditions, GoalTextsShowTheTargetOnlyWhereTheyHaveAPlaceForIt) {
  // Only the first text has a place for the target, where 300 is filled in.
  const std::pair<int, const char*> cases[] = {{3, "达到300分"}, {74, "点燃所有篝火"}, {162, ""}};
  for (const auto& [id, text] : cases) EXPECT_EQ(passGoalText(*PuzzlePassConfig.find(id), 300), text);
  for (const auto& row : PuzzlePassConfig) {
    // A percent sign left over would be a placeholder shown to players.
    EXPECT_EQ(passGoalText(row, 300).find('%'), std::string::npos) << row.ID;
  }
}

}  // namespace
}  // namespace app::lookup
