/*
 * Checks that quests and their elements are found by id, that a quest lists its elements in slot
 * order, that texts take in the amount and the stars, and that the quest groups hold the right
 * members. Expected lists are written in order, so a lookup that returns the right quests in
 * another order fails as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/lookup/Quests.h"

namespace app::lookup {
namespace {

using exported_data::MissionConfig;
using exported_data::MissionElementConfig;
using Ids = std::vector<int>;

// Keeps the order of the quests, so comparing the ids also compares the order. The pointers must
// not be null.
Ids idsOf(const std::vector<const Quest*>& quests) {
  Ids ids;
  for (const Quest* quest : quests) ids.push_back(quest->QuestId);
  return ids;
}

TEST(Quests, FindsByIdWhereKeysAndIdsPartWays) {
  // Id 56 is missing, so quest 57 has key 56. Among the elements below the gap is at 95.
  for (auto [id, key] : {std::pair{55, 55}, {57, 56}, {80, 79}}) {
    ASSERT_NE(questById(id), nullptr) << id;
    EXPECT_EQ(MissionConfig.keyOf(*questById(id)), key);
  }
  for (auto [id, key] : {std::pair{94, 94}, {96, 95}, {152, 151}}) {
    ASSERT_NE(questElementById(id), nullptr) << id;
    EXPECT_EQ(MissionElementConfig.keyOf(*questElementById(id)), key);
  }
  for (int id : {0, 56, 81}) EXPECT_EQ(questById(id), nullptr) << id;
  for (int id : {0, 95, 153}) EXPECT_EQ(questElementById(id), nullptr) << id;
}

TEST(Quests, ListsElementsInSlotOrder) {
  // The numbers are the elements' FinishCondition values, not their ids. Quest 45 has no elements
  // and must give an empty list.
  const std::pair<int, std::vector<int>> targets[] = {
      {6, {75'000'000, 180'000'000, 280'000'000}},
      {15, {60, 5888, 38}},  // elements 76, 44, 45
      {20, {2}},             // its text says three
      {80, {28888}},
      {45, {}},
  };
  for (const auto& [quest, expected] : targets) {
    std::vector<int> found;
    for (const auto* element : elementsOfQuest(*questById(quest))) found.push_back(element->FinishCondition);
    EXPECT_EQ(found, expected) << quest;
  }
}

TEST(Quests, FillsTheAmountAndThenTheStars) {
  EXPECT_EQ(questDescription(*questById(18), 60), "冒险模式3星通过60个关卡 ");
  // This text has a plain X where others take the amount, so 30 appears nowhere, and the profile
  // text is empty.
  EXPECT_EQ(questDescription(*questById(75), 30), "过山车前进X层");
  EXPECT_EQ(questProfileText(*questById(75), 30, 1), "");
  for (const Quest* quest : achievementQuests()) {
    EXPECT_THAT(questDescription(*quest, 777), testing::HasSubstr("777"));
    // The amount must come first and the stars at the very end, so swapping the two arguments
    // fails.
    EXPECT_THAT(questProfileText(*quest, 777, 2), testing::ContainsRegex("777.*,.*2星成就$"));
  }
}

TEST(Quests, ListsTheGroups) {
  EXPECT_EQ(idsOf(achievementQuests()), (Ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18}));
  // Quests 70 and 72 pay daily points too, but over three elements.
  EXPECT_EQ(idsOf(dailyPointQuests()),
            (Ids{19, 20, 21, 22, 24, 25, 26, 27, 28, 29, 36, 37, 64, 69, 74, 75, 76, 77}));
}

TEST(Quests, ChestSeriesAgreeWithTheSheetsTitles) {
  const std::pair<ChestSeries, const char*> titles[] = {{ChestSeries::Activity, "新活动"},
                                                        {ChestSeries::Avatar, "AVATAR"},
                                                        {ChestSeries::TeamLikes, "战队点赞"}};
  for (auto [series, title] : titles) {
    // The expected ids are gathered from the sheet by title, in table order. A new quest whose
    // detail starts with one of these titles must therefore join its series.
    Ids titled;
    for (const Quest& quest : MissionConfig) {
      if (quest.MissionDetail.starts_with(title)) titled.push_back(quest.QuestId);
    }
    EXPECT_EQ(idsOf(chestQuests(series)), titled) << title;
  }
}

}  // namespace
}  // namespace app::lookup
