/// Quests by id, as the server last sent them. None is removed before logout.
#pragma once

#include <cstdint>
#include <vector>

#include "app/data/PersistentBase.h"
#include "app/data/Shared.h"
#include "app/platform/Callback.h"
#include "app/zint/zint_macro_auto.h"

namespace app::data {

class QuestData : public PersistentBase {
 public:
  void init() { _quest_data = newRecordMap(); }
  void clear() override { init(); }

  void CS_NEW_QUEST_INFO_LIST_NTF(const Value& record);
  void CS_NEW_QUEST_INFO_CHANGE_NTF(const Value& record) { store(record["NewQuestInfo"]); }

  RecordMap getQuestData() const { return _quest_data; }
  Value getQuestDataID(std::int64_t id) const { return valueAt(*_quest_data, id); }
  /// Visits the quests that are stored when the call begins.
  void forEachData(const platform::RecordHandler& cb) const;

  /// In ascending order of their ids.
  std::vector<Value> _getDataByType(std::int64_t type) const;
  std::vector<Value> getAchievementData() const { return _getDataByType(zint::NQT_NEW_ACHIEVEMENT); }
  std::vector<Value> getDailyTaskData() const { return _getDataByType(zint::NQT_NEW_DAILY_TASK); }
  std::vector<Value> getAvatarQuestData() const { return _getDataByType(zint::NQT_NEW_ACT_AVATAR_BOX); }
  std::vector<Value> getPickQuestData() const { return _getDataByType(zint::NQT_CALL_TEAM_TASK); }
  std::vector<Value> getPieceQuestData() const { return _getDataByType(zint::NQT_PIECE_INVITE_TASK); }
  std::vector<Value> getBackflowQuestData() const { return _getDataByType(zint::NQT_NEW_INVITE_BACK); }

  RecordMap _quest_data = newRecordMap();

 private:
  void store(const Value& quest) { storeUnder(*_quest_data, quest["QuestId"], quest); }
};

}  // namespace app::data
