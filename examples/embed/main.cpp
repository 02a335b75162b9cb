/// The least use of the library: the design tables and the data modules that need no platform.
#include <iostream>

#include "app/data/QuestData.h"
#include "app/lookup/Goods.h"

int main() {
  using app::Value;
  app::data::QuestData quests;
  const Value quest = Value::record({{"QuestId", 21}, {"QuestType", app::zint::NQT_NEW_DAILY_TASK}});
  quests.CS_NEW_QUEST_INFO_CHANGE_NTF(Value::record({{"NewQuestInfo", quest}}));

  std::cout << "daily tasks: " << quests.getDailyTaskData().size() << '\n'
            << "goods 1001: " << app::lookup::goodsById(1001)->GoodsName << '\n';
}
