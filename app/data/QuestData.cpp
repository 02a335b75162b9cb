/*
 * Collects quests in one shared map and hands out filtered or copied views of it.
 */
#include "app/data/QuestData.h"

namespace app::data {

void QuestData::CS_NEW_QUEST_INFO_LIST_NTF(const Value& record) {
  for (const Value& quest : record["NewQuestInfoList"].items()) store(quest);
}

void QuestData::forEachData(const platform::RecordHandler& cb) const {
  // The copy lets `cb` store new quests without disturbing this loop.
  const auto quests = *_quest_data;
  for (const auto& [id, quest] : quests) cb(quest);
}

std::vector<Value> QuestData::_getDataByType(std::int64_t type) const {
  std::vector<Value> quests;
  for (const auto& [id, quest] : *_quest_data) {
    if (quest["QuestType"] == type) quests.push_back(quest);
  }
  return quests;
}

}  // namespace app::data
