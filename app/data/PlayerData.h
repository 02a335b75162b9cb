/// The account's state: attributes, login configuration, memberships, red points, activities and discounts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "app/data/PersistentBase.h"
#include "app/data/Shared.h"
#include "app/platform/Clock.h"
#include "app/platform/Events.h"
#include "app/platform/Log.h"
#include "app/platform/System.h"

namespace app::data {

class PlayerData : public PersistentBase {
 public:
  struct CommentGuideInfo {
    bool finished = true;  ///< False while the player is to be guided to write a comment.
    Value data;
  };

  struct HourAndMinute {
    std::optional<double> hour;
    std::optional<double> minute;
  };

  /// Left out, a parameter of a discount lookup matches any entry.
  using Para = std::optional<std::int64_t>;

  PlayerData(const platform::Clock& clock, const platform::SystemBridge& system,
             platform::EventManager& events, platform::Log& log);
  void init();
  void clear() override { init(); }
  /// A fixed sample: nothing of this module is kept between runs.
  Value toSaveData() const override;
  void setData(std::string_view /*key*/, const Value& /*table*/) {}

  void CS_ACCOUNT_ATTRIBUTE_NTF(const Value& record);
  void CS_LOGIN_CONFIG_NTF(const Value& record);
  void CS_TEAM_STATUS_NTF(const Value& record);
  void CS_WEEK_MATCH_TICKET_INFO_NTF(const Value& record) { weekGameTicketInfo = record; }
  void CS_INVITE_REWARD_NTF(const Value& record) { inviteRewardInfo = record; }
  void CS_COMMENT_NTF(const Value& record) { *commentGuideInfo = {false, record}; }
  void CS_NEW_SIGN_DATA_NTF(const Value& record) { checkinInfo = record; }
  void CS_LOW_ACTIVE_REWARD_NTF(const Value& record) { lowActiveReward = record; }
  void CS_OPERA_ACTIVITY_INFO_NTF(const Value& record);
  void CS_RED_POINT_NTF(const Value& record) { redpointList = newRecordList(record["RedPointList"].items()); }
  void CS_KIWAVIP_NTF(const Value& record) { vipInfo = record; }
  void CS_TIME_LIMIT_PACK_NTF(const Value& record);

  Value getAttribute(std::int64_t type) const { return valueAt(attr, type); }
  /// Nothing when the list has no number for this platform; 0 without a list.
  std::optional<double> getStoreScore() const;
  std::int64_t getStoreLotteryTicket() const;

  Value getLoginConfig(std::int64_t key) const { return valueAt(_CSLoginConfigData, key); }
  bool isGroundGlassSwitchOpen() const;

  Value getTeamStatus() const { return teamStatus; }
  Value getTeamBackflowStatus() const { return teamBackflowStatus; }
  void setTeamBackflowStatus(const Value& data) { teamBackflowStatus = data; }
  Value getWeekGameTicketInfo() const { return weekGameTicketInfo; }
  Value getInviteReward() const { return inviteRewardInfo; }
  std::shared_ptr<CommentGuideInfo> getCommentGuideInfo() const { return commentGuideInfo; }
  void setCommentGuideFinish() { commentGuideInfo->finished = true; }
  Value getCheckinInfo() const { return checkinInfo; }
  Value getLowActiveReward() const { return lowActiveReward; }
  /// The red point's `Id`, or -1.
  std::int64_t getRedpointData(std::int64_t type1, std::int64_t type2) const;
  void updateExtraRewardEndTime(std::int64_t endTime) { time_limit_pack_ntf.set("BonusEndTime", endTime); }

  Value getVipInfo() const { return vipInfo; }
  bool isSuperKiwaVip() const { return vipInfo["KiwaSuperVip"].number() > 0; }
  bool isKiwaVip() const { return vipInfo["Kiwavip"].number() > 0; }

  RecordList getActivityInfo() const { return activityInfo; }
  /// The first match whose daily window is open. In `para3` and `para4`, -1 on either side matches all.
  Value getActivityDiscountData2(std::int64_t activityType, Para para1 = {}, Para para2 = {}, Para para3 = {},
                                 Para para4 = {}) const;
  std::optional<std::int64_t> getPropDiscount(std::int64_t activityType, std::int64_t Id,
                                              Para para = {}) const;
  /// The adventure's experience bonus now in force, in percent.
  std::int64_t getStageExpUpValue() const;
  /// Splits a bound such as "14:00".
  static HourAndMinute getCycleParamHourAndMinute(std::string_view content);
  /// Whether the local minute of `nowtime` lies strictly between the bounds. An unreadable window is open.
  bool judgeNowTimeInCyctime(std::int64_t nowtime, std::string_view strBeginTime,
                             std::string_view strEndTime) const;

  std::map<std::int64_t, Value> attr;
  std::map<std::int64_t, Value> attr_old;  ///< Each attribute's value before its last change.
  Value teamStatus;
  Value teamBackflowStatus;
  std::map<std::int64_t, Value> _CSLoginConfigData;  // NOLINT(bugprone-reserved-identifier)
  Value weekGameTicketInfo;
  std::shared_ptr<CommentGuideInfo> commentGuideInfo;
  Value inviteRewardInfo;
  Value vipInfo;
  Value checkinInfo;
  Value lowActiveReward;
  RecordList activityInfo;
  RecordList redpointList;
  Value time_limit_pack_ntf;
  bool time_limit_pack_used = false;

 private:
  const platform::Clock& clock_;
  const platform::SystemBridge& system_;
  platform::EventManager& events_;
  platform::Log& log_;
};

}  // namespace app::data
