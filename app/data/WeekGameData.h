/// The weekly match: tickets, lottery chances, rewards and settings. Its attribute and ticket records are the
/// very ones that PlayerData holds, so the setters here show through there.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "app/data/PersistentBase.h"
#include "app/platform/Clock.h"
#include "app/platform/Log.h"

namespace app::data {

// Simple notifications are kept whole, as the records they came in, and the getters read single
// fields from them on each call. A `Count` is empty when the number is missing, which keeps "not
// known" apart from 0; getters that return a plain integer turn a missing number into 0.
class WeekGameData : public PersistentBase {
 public:
  using Count = std::optional<std::int64_t>;

  // Both references are kept, so the clock and the log have to outlive this object.
  WeekGameData(const platform::Clock& clock, platform::Log& log);
  void init();
  void clear() override { init(); }

  // Replaces the whole record, so only the last one sent is held. RankData's handler of the same
  // name collects its records by page instead.
  void CS_WEEK_GLOBAL_RANK_NTF(const Value& record) { weekLotteryGlobalRank = record; }
  void CS_HISTROY_REWARD_NTF(const Value& record) { weekHistoryRewardData = record; }
  void CS_WEEK_MATCH_TIME_NTF(const Value& record) { weekMatchTime = record; }
  void CS_LOTTERY_COUNT_NTF(const Value& record);
  void CS_WEEK_ACT_OPENINFO_NTF(const Value& record) { weekActOpenInfo = record; }
  void CS_WEEK_MATCH_TICKET_INFO_NTF(const Value& record) { weekGameTicketInfo = record; }
  void CS_ACCOUNT_ATTRIBUTE_NTF(const Value& record);
  void CS_WEEK_MATCH_STAR_BOX_INFO_NTF(const Value& record) { lastWeekRewardStarBoxDetail = record; }
  void CS_LOGIN_CONFIG_NTF(const Value& record);

  Value getWeekHistoryReward() const { return weekHistoryRewardData; }
  Value getWeekMatchTime() const { return weekMatchTime; }
  Value getWeekActOpenInfo() const { return weekActOpenInfo; }
  Value getWeekMatchData() const { return weekMatchData; }
  std::int64_t getTotalStarNum() const;
  Count getReviveDiamondCost() const { return m_reviveDiamondCost; }

  Value getWeekLotteryCountInfo() const { return weekLotteryCountInfo; }
  std::int64_t getLotteryDrawCount() const;
  // Also false while no lottery count has arrived, because a missing number reads as 0.
  bool hasLotteryDrawCount() const { return getLotteryDrawCount() > 0; }

  static int getMaxRewardBoxCount() { return 7; }
  Count getLastWeekCollectStarRewardId() const {
    return weekMatchData["lastweekcollectstarreward"].integer();
  }
  Value getLastWeekRewardStarBoxDetail() const { return lastWeekRewardStarBoxDetail; }
  Value getWeeklyRankRewardInfo() const { return weeklyRankRewardInfo; }
  // Writes into the stored record, so a Value handed out earlier by getWeeklyRankRewardInfo()
  // shows the 0 too.
  void setHasGetWeeklyRankReward() { weeklyRankRewardInfo.set("hasreward", 0); }

  Value getWeekMatchTicketInfo() const { return weekGameTicketInfo; }
  // Empty until a ticket number is known, which is not the same as having 0 tickets.
  Count getWeeklyMatchTicketCount() const { return weekMatchData["weeklymatchticket"].roundedDown(); }
  // Changes the held number only. The next CS_ACCOUNT_ATTRIBUTE_NTF with match data replaces the
  // record, and this value with it.
  void setWeeklyMatchTicketCount(std::int64_t num) { weekMatchData.set("weeklymatchticket", num); }
  Count getShareCount() const { return weekMatchData["sharecount"].roundedDown(); }
  void setShareCount(std::int64_t count) { weekMatchData.set("sharecount", count); }
  Count getStagePlayedCount() const { return weekMatchData["playstagecount"].roundedDown(); }
  std::int64_t getGainWeekGameTicketStageGameCount() const { return gainWeekGameTicketStageGameCount; }
  std::int64_t getTicketStageNumDayLimit() const { return ticketStageNumDayLimit; }
  /// Whether adventure games can earn no more tickets today.
  bool isStageGameGetTicketChanceOver() const;

  void setWeekGlobalRankInfo(const Value& info) { weekGlobalRankInfo = info; }
  Value getWeekGlobalRankInfo() const { return weekGlobalRankInfo; }
  void setHasWeekRankReward(bool hasReward) { hasWeekRankReward = hasReward; }
  bool getHasWeekRankReward() const { return hasWeekRankReward; }
  void setTeamActivityValid(bool activityValid) { teamActivityValid = activityValid; }
  bool getTeamActivityValid() const { return teamActivityValid; }

  // Needed again after init(), which sets the offset to 0; until then getServerMoniTime() answers
  // the plain device time.
  void setSvrTime(std::int64_t time);
  /// The server's time now, going by the last setSvrTime() and the device clock.
  std::int64_t getServerMoniTime() const;

  // Called by init(), so the table is filled from construction on and again after a clear().
  void initUrlKey();
  /// `index` counts from 1.
  std::optional<int> getWeekUrlByIndex(int index) const;

  Value weekLotteryGlobalRank;
  Value weekHistoryRewardData;
  Value weekMatchTime;
  Value weekLotteryCountInfo;
  Value weekActOpenInfo;
  Value weekGameTicketInfo;
  std::int64_t svrTime = 0;
  // Server time minus device time at the last setSvrTime(), so it is negative when the device is
  // ahead.
  std::int64_t svrOffsetTime = 0;
  // Starts as an empty record and not as nothing, so that the setters have a record to write to.
  Value weekMatchData;
  Value lastWeekRewardStarBoxDetail;
  Value weeklyRankRewardInfo;
  std::int64_t gainWeekGameTicketStageGameCount = 0;  ///< Adventure games that earn one ticket.
  std::int64_t ticketStageNumDayLimit = 0;            ///< Tickets a day that adventure games can earn.
  Value weekGlobalRankInfo;
  std::int64_t teamId = 0;
  bool hasWeekRankReward = false;
  bool teamActivityValid = false;
  std::array<int, 40> weekUrlKey{};
  Count m_reviveDiamondCost;  ///< Survives a logout.

 private:
  const platform::Clock& clock_;
  platform::Log& log_;
};

}  // namespace app::data
