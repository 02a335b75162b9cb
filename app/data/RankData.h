/// Leaderboards and the players on them: rank pages, base infos, the activity stage's months, and the stage
/// ranks that the client keeps up to date by itself. Pages, months and places count from 1.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "app/data/PersistentBase.h"
#include "app/data/Shared.h"
#include "app/platform/Events.h"
#include "app/platform/Log.h"
#include "app/platform/Protocol.h"
#include "app/platform/Screens.h"
#include "app/platform/Services.h"
#include "app/platform/System.h"

namespace app::data {

class RankData : public PersistentBase {
 public:
  /// How many players of a classic-mode result are looked at.
  static constexpr int MAX_WEEK_RANK_FRIEND = 6;

  struct RankList {
    std::int64_t type = 0;
    std::map<std::int64_t, Value> page;
    std::optional<std::int64_t> total_page;  ///< As last reported. The national stage rank has none.
  };

  /// Whatever the caller names a stage by.
  using StageKey = std::variant<std::int64_t, std::string>;

  RankData(const platform::ServiceManager& services, const platform::PlatformUtil& player,
           platform::Screens& screens, platform::EventManager& events, platform::Log& log);
  void init();
  void clear() override { init(); }

  void CS_RANK_BASE_INFO_NTF(const Value& record);
  void CS_RANK_LIST_NTF(const Value& record);
  void CS_STAGE_GLOBALRANK_LIST_NTF(const Value& record);
  void CS_VIP_INFO_NTF(const Value& record);
  void CS_NEW_RANK_REWARD_NTF(const Value& record);
  void CS_WEEK_GLOBAL_RANK_NTF(const Value& record);
  void CS_ACTSTAGE_MONTHDATA_NTF(const Value& record);
  void CS_ACTSTAGE_CLOSEREWARD_NTF(const Value& record);
  void CS_ACT_STAGE_GET_ACT_STAGE_LIST_NTF(const Value& record) { saveAvatarDress(record); }
  void CS_ACT_STAGE_ACT_STAGE_CHANGED_NTF(const Value& record) { saveAvatarDress(record); }
  /// The named notification. Its record gains the field names of the other rank pages.
  void EliteStageGlobalRankNtf(const Value& record);

  // Rank pages
  Value getRankPage(std::int64_t type, std::int64_t page) const;
  /// Visits the entries that are stored when the call begins. Where a list has no page count, or a page no
  /// entry count, all that are stored count.
  void forEachRankItem(std::int64_t rankType, const platform::RecordHandler& callback) const;
  Value getStageRankData(const std::string& openid) const;
  RecordMap getWeekLotteryGlobalRankInfo() const { return weekLotteryGlobalRank; }
  RecordMap getWeekGlobalRankInfo() const { return weekGlobalRank; }
  RecordList getClassicRankInfo() const { return classicRankInfo; }
  std::int64_t getMedalType() const { return medalType; }
  void resetMedalType() { medalType = -1; }

  // Players
  Value getBaseInfo(const std::string& openid) const { return valueAt(rankBaseInfo, openid); }
  /// Calls back at once when the base info is held; otherwise after asking the server, perhaps with nothing.
  void getBaseInfo2(platform::RequestController& controller, const std::string& openid,
                    const platform::RecordHandler& callback) const;
  /// Answers the changed base info, or nothing when none is held.
  Value updateSendHeartCD(const std::string& openid, std::int64_t cdtime);
  static Value getAttribute(const Value& baseinfo, std::int64_t attrType);
  std::int64_t getVipInfo(const std::string& openid) const;
  /// Whether that player has the game centre's mark, and how this player logged in.
  std::pair<bool, int> getGameCenterStatus(const std::string& openid) const;

  // The activity stage
  Value getActFinishMonthData(std::int64_t month) const { return actFinishMonthData.at(month); }
  std::int64_t getActFinishMonthNum() const { return actFinishMonthData.size(); }
  bool isActMonthAllPass(std::int64_t month) const;
  /// The past months and the current one.
  std::int64_t getRankAmount() const { return getActFinishMonthNum() + 1; }
  std::optional<std::int64_t> getActMaxRankReward() const;
  /// A rank without a reward of its own gets that of the last rank.
  std::optional<std::int64_t> getActRewardIdByRank(std::int64_t rank) const;
  void saveAvatarDress(const Value& record);
  /// A month without a dress of its own gets the current month's.
  Value getActAvatarDressData(std::int64_t month) const;
  Value getExtraActAvatarDressData(std::int64_t month) const;
  std::int64_t getActRankCount() const { return actRankInfo.size(); }
  Value getActRankInfo(std::int64_t index) const { return actRankInfo.at(index); }
  std::optional<std::int64_t> getSelfActRankIndex() const;

  // Local stage ranks: lists of {openid, rank, Score}, the best first
  Value getStageRank(const StageKey& stageKey) const { return valueAt(stageRank, stageKey); }
  bool hasStageRank(const StageKey& stageKey) const { return getStageRank(stageKey).isList(); }
  void addStageRank(const StageKey& stageKey, const Value& list) { stageRank[stageKey] = list; }
  void updateLocalStageRank(const StageKey& stageKey, std::int64_t newScore);
  bool is_self_in_stagerank(const StageKey& stageKey) const;
  /// Whether the last update raised or added the player's score, with or without a better place.
  bool is_stage_rankup() const { return stageRankUp; }

  std::map<std::string, Value> rankBaseInfo;
  std::map<std::int64_t, RankList> rankInfo;
  std::map<std::string, Value> vipInfo;
  Value actFinishMonthData;
  std::map<std::int64_t, std::int64_t> actRankId2RewardId;
  std::map<std::int64_t, Value> actAvatarDressData;
  std::map<std::int64_t, Value> actExtraAvatarDressData;
  RecordList classicRankInfo;
  std::int64_t medalType = -1;
  RecordMap weekLotteryGlobalRank;
  RecordMap weekGlobalRank;
  std::map<StageKey, Value> stageRank;
  bool stageRankUp = false;
  Value actRankInfo;  ///< Stored by other components. Survives a logout.

 private:
  RankList& listOf(std::int64_t type);
  std::vector<Value> pagesOf(std::int64_t type) const;
  void storeDress(std::int64_t month, const Value& summary);
  std::optional<std::int64_t> ownPlace(const Value& list, std::string_view openidField) const;

  const platform::PlatformUtil& player_;
  platform::Screens& screens_;
  platform::EventManager& events_;
  platform::Log& log_;
  platform::Lifetime lifetime_;
};

}  // namespace app::data
