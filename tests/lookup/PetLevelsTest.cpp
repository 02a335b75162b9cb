/*
 * Checks the pet level lookups against fixed answers and the exported skill rows: experience
 * summed over levels, skills found by id and level, and skill texts filled from a list of values.
 */
#include <gtest/gtest.h>

#include "app/lookup/PetLevels.h"

namespace app::lookup {
namespace {

TEST(PetLevels, TotalExperienceCountsTheLevelsBelow) {
  // Level 1 gives a total of 0, which is a real answer, while 0 and 36 have no total at all.
  const std::pair<int, std::optional<int>> cases[] = {
      {0, std::nullopt}, {1, 0}, {3, 400}, {35, 193200}, {36, std::nullopt}};
  for (auto [level, total] : cases) EXPECT_EQ(petTotalExp(level), total) << level;
}

TEST(PetLevels, FindsEverySkillLevelAndOnlyTheTopOneCostsNothing) {
  for (const auto& row : exported_data::PetSkillLevelCfg) {
    SCOPED_TRACE(testing::Message() << row.SkillID << '/' << row.Level);
    EXPECT_EQ(petSkillLevel(row.SkillID, row.Level), &row);
    // Comparing two truths checks both directions: the top level must cost 0, and a cost of 0 must
    // mean the top level.
    EXPECT_EQ(petSkillTopLevel(row.SkillID) == row.Level, row.LevelExpForUp == 0);
    EXPECT_EQ(petSkillLevel(row.SkillID, row.Level + 1) == nullptr, row.LevelExpForUp == 0);
  }
  EXPECT_EQ(petSkillLevel(1, 0), nullptr);
  EXPECT_EQ(petSkillTopLevel(12), std::nullopt);
}

TEST(PetLevels, SumsSkillExperienceToTheTopLevel) {
  const std::pair<int, std::optional<int>> cases[] = {{10, 14}, {4, 26}, {7, 62}, {0, std::nullopt}};
  for (auto [skillId, total] : cases) EXPECT_EQ(petSkillTotalExp(skillId), total) << skillId;
}

TEST(PetLevels, FillsSkillTexts) {
  // Skill 8 shows one decimal, so 2 becomes 2.0, while skill 5 cuts 1234567.9 to 1234567 without
  // rounding. A surplus value is ignored, and a missing one leaves its %d standing.
  const struct {
    int skillId;
    std::vector<double> values;
    const char* text;
  } cases[] = {
      {8, {1.5}, "Super模式的持续时间延长1.5秒"},
      {8, {2}, "Super模式的持续时间延长2.0秒"},
      {10, {15}, "变脸棋子的出现速度加快15%"},
      {5, {1234567.9, 3}, "水果攻击力提升1234567点"},
      {11, {20, 6}, "每消除20次，在随机位置产生一条小蛇，消除6格"},
      {11, {20}, "每消除20次，在随机位置产生一条小蛇，消除%d格"},
  };
  for (const auto& [skillId, values, text] : cases) EXPECT_EQ(petSkillText(skillId, 1, values), text);
  EXPECT_EQ(petSkillText(8, 5, {1}), std::nullopt);
}

}  // namespace
}  // namespace app::lookup
