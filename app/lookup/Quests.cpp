/*
 * Finds quests and their elements by id and builds lists of quests from what the tables hold.
 * Achievements and daily point quests are picked by scanning the whole quest table with a test,
 * the latter by following a quest to its element and on to that element's reward pool. Chests come
 * from fixed id lists instead. The lists hold pointers to table rows, not copies.
 */
#include "app/lookup/Quests.h"

#include <algorithm>
#include <initializer_list>

#include "app/lookup/Index.h"
#include "app/lookup/MissionRewards.h"
#include "app/lookup/Text.h"

namespace app::lookup {
namespace {

using exported_data::MissionConfig;
using exported_data::MissionElementConfig;

// The test is a plain function pointer, so a lambda passed here cannot capture anything. The
// result keeps the order of the table.
std::vector<const Quest*> questsWhere(bool (*matches)(const Quest&)) {
  std::vector<const Quest*> quests;
  for (const Quest& quest : MissionConfig) {
    if (matches(quest)) quests.push_back(&quest);
  }
  return quests;
}

std::vector<const Quest*> questsByIds(std::initializer_list<int> ids) {
  std::vector<const Quest*> quests;
  for (const int id : ids) {
    // An id that the table lacks is skipped, so the list can be shorter than the ids given and
    // holds no null.
    if (const Quest* quest = questById(id)) quests.push_back(quest);
  }
  return quests;
}

bool paysDailyPoints(const QuestElement& element) {
  // An unknown pool has no entries, and `any_of` over nothing is false.
  return std::ranges::any_of(missionRewardEntries(element.QuestRewardId), [](const auto& entry) {
    return entry.GoodsType == GOODS_TYPE_DAILY_TASK_POINTS;
  });
}

}  // namespace

const Quest* questById(int questId) {
  static const Index byId(MissionConfig, &Quest::QuestId);
  return byId.find(questId);
}

const QuestElement* questElementById(int questElementId) {
  static const Index byId(MissionElementConfig, &QuestElement::QuestElementId);
  return byId.find(questElementId);
}

std::vector<const QuestElement*> elementsOfQuest(const Quest& quest) {
  std::vector<const QuestElement*> elements;
  for (const int id : {quest.QuestElement1, quest.QuestElement2, quest.QuestElement3}) {
    // A slot whose id finds no element is left out and later ones move up. With only slots 1 and 3
    // filled, the element of slot 3 is at index 1, so an index is no slot number.
    if (const QuestElement* element = questElementById(id)) elements.push_back(element);
  }
  return elements;
}

std::string questDescription(const Quest& quest, int amount) {
  return fillPlaceholders(quest.MissionDetail, {std::to_string(amount)});
}

std::string questProfileText(const Quest& quest, int amount, int stars) {
  // Values are filled in by position: the first placeholder gets the amount, the second the stars.
  return fillPlaceholders(quest.ProfileDetail, {std::to_string(amount), std::to_string(stars)});
}

std::vector<const Quest*> achievementQuests() {
  // A profile text is what marks an achievement here; giving one to another quest would add it to
  // this list.
  return questsWhere([](const Quest& quest) { return !quest.ProfileDetail.empty(); });
}

std::vector<const Quest*> dailyPointQuests() {
  return questsWhere([](const Quest& quest) {
    const auto elements = elementsOfQuest(quest);
    // The size is checked first, since `front` must not be called on the empty list of a quest
    // without elements.
    return elements.size() == 1 && paysDailyPoints(*elements.front());
  });
}

// No column marks a series, so a new chest is added here as well as to the sheet.
std::vector<const Quest*> chestQuests(ChestSeries series) {
  switch (series) {
    case ChestSeries::Activity:
      return questsByIds({30, 31, 32, 33, 34});
    case ChestSeries::Avatar:
      return questsByIds({38, 39, 40, 41, 42, 43, 44, 45, 46, 47});
    case ChestSeries::Ladder:
      return questsByIds({48, 49, 50, 51, 52});
    case ChestSeries::TeamLikes:
      // The ids of this series do not run on: 79 follows 55.
      return questsByIds({53, 54, 55, 79, 80});
  }
  // Reached only with a value that is none of the enumerators.
  return {};
}

}  // namespace app::lookup
