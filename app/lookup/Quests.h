/// Quests and their elements: the steps that hold a quest's targets, reward pools and jump pages. Both tables
/// skip an id, so their row keys are no ids.
#pragma once

#include <string>
#include <vector>

#include "app/exported_data/MissionConfig.h"
#include "app/exported_data/MissionElementConfig.h"

namespace app::lookup {

using Quest = exported_data::MissionConfigRow;
using QuestElement = exported_data::MissionElementConfigRow;

const Quest* questById(int questId);
const QuestElement* questElementById(int questElementId);

/// In slot order. Some quests have none.
std::vector<const QuestElement*> elementsOfQuest(const Quest& quest);

/// Only an achievement's description has a place for `amount`; any other comes back as it stands.
std::string questDescription(const Quest& quest, int amount);

/// An achievement's line on the player's profile page; empty for any other quest.
std::string questProfileText(const Quest& quest, int amount, int stars);

// A quest's type comes with its server record. These lists are what the design data alone tells.

/// The quests whose elements are star steps, by ascending id.
std::vector<const Quest*> achievementQuests();

/// The one-element quests that pay daily task points, by ascending id.
std::vector<const Quest*> dailyPointQuests();

enum class ChestSeries { Activity, Avatar, Ladder, TeamLikes };

/// From the first chest to the last.
std::vector<const Quest*> chestQuests(ChestSeries series);

}  // namespace app::lookup
