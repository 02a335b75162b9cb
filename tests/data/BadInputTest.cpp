/// No record stops the client. A loop over a claimed count shows here as a hang or as lack of memory;
/// overflow and stray reads show under the sanitizers.

#include <cmath>
#include <limits>

#include "app/data/ActivityData.h"
#include "app/data/ShareData.h"
#include "tests/data/Session.h"

namespace app::test {
namespace {

constexpr const char* kSkillPage =
    R"({"CurPage": 0, "TotalCount": 2, "CurCount": 1, "PetSkillList": [{"Id": 1}]})";
constexpr const char* kActStage = R"({"ActStageInfo": {"AvatarDress": [1], "AvatarExtDress": [2]}})";

/// A sound record, with every field that is read, for each notification that is not simply stored whole. No
/// list has more than three entries.
const std::map<std::string, const char*> kSoundRecords = {
    {"CS_ACCOUNT_ATTRIBUTE_NTF", R"({"attribute": {"count": 3, "value": [
        {"type": {"const": "ATTR_STORE_SCORE"}, "value": {"storescore": [1, 2], "lotteryticket": 1}},
        {"type": {"const": "ATTR_WEEKLYMATCH_REWARD"}, "value": {"hasreward": 1}},
        {"type": {"const": "ATTR_WEEKLYMATCH_DATA"}, "value": {"playstagecount": 1, "weeklymatchticket": 1,
          "towerdefencedata": {"towerereward": {"currweekreward": {"key": 1}}}}}]}})"},
    {"CS_LOGIN_CONFIG_NTF", R"({"Count": 3, "CSLoginConfigData": [
        {"Key": {"const": "LC_WEEK_MATCH_TICKET_STAGE_NUM"}, "ValueInt": 3},
        {"Key": {"const": "LC_WEEK_MATCH_TICKET_STAGE_DAY_LIMIT"}, "ValueInt": 2},
        {"Key": {"const": "LC_WEEK_RE_LIVE_DIAMOND"}, "ValueInt": 30}]})"},
    {"CS_TEAM_STATUS_NTF", R"({"TeamType": {"const": "TEAM_TYPE_WEEK"}})"},
    {"CS_OPERA_ACTIVITY_INFO_NTF", R"({"OperaActivityInfoList": [
        {"ActivityType": {"const": "ACT_CENTER_MONTH_AREA_DISCOUNT"}, "Para1": 1, "Para2": 2, "Para3": 3,
         "cyclestarttime": "0:00", "cycleendtime": "24:00"},
        {"ActivityType": {"const": "OPERA_ACT_STAGE_EXP_UP"}, "Para1": 20, "Cyclestarttime": 0,
         "Cycleendtime": 1900000000}]})"},
    {"CS_RED_POINT_NTF", R"({"RedPointList": [{"Type1": 1, "Type2": 1, "Id": 1}]})"},
    {"CS_KIWAVIP_NTF", R"({"Kiwavip": 1, "KiwaSuperVip": 1})"},
    {"CS_LOTTERY_COUNT_NTF", R"({"LetfCountNum": 1})"},
    {"CS_MAIL_LIST_NTF", R"({"mailType": {"const": "CS_MAIL_TYPE_SYSTEM"}, "Count": 1, "CSMailListInfo": [
        {"mailId": 1, "mailFrom": "me", "mailStatus": 1, "accessoryType": 0, "customData": {"mailuserdataunion": {
          "MailAccessoryElem": [{"AccessoryType": {"const": "ASYT_ATTRIBUTE"},
                                 "AccessorySubType": {"const": "ATTR_ITEM"}, "AccessoryId": 101}]}}}]})"},
    {"CS_PET_SKILL_LIST_NTF", kSkillPage},
    {"CS_PET_SKILL_CFG_NTF", kSkillPage},
    {"CS_PET_SKILL_LEVEL_CFG_NTF", kSkillPage},
    {"CS_PET_SKILL_CHANGE_NTF", R"({"PetSkill": {"Id": 1}})"},
    {"CS_PET_LIST_NTF", R"({"CurPage": 0, "CurCount": 1, "PetList": [{"PetID": 1}], "UnlockCount": 1,
        "BagLevel": 1, "BagCostType": 1, "BagCostValue": 1, "BagNextNu": 1})"},
    {"CS_PET_CHANGE_NTF", R"({"PetInfo": {"PetID": 1}})"},
    {"CS_PET_COLUMN_NTF", R"({"Count": 1, "PetColumnArry": [{"PetID": 1}]})"},
    {"CS_NEW_QUEST_INFO_LIST_NTF", R"({"NewQuestInfoList": [{"QuestId": 1, "QuestType": 1}]})"},
    {"CS_NEW_QUEST_INFO_CHANGE_NTF", R"({"NewQuestInfo": {"QuestId": 1, "QuestType": 1}})"},
    {"CS_REWARD_POOL_NTF", R"({"RewardSource": 22, "RewardPoolId": 1})"},
    {"CS_SHARE_SCENES_TYPE_NTF", R"({"ScenesTypeArray": [{"scenes": 1, "type": 1}]})"},
    {"CS_RANK_BASE_INFO_NTF", R"({"Size": 1, "Baseinfo": [{"openid": "me", "portrait": "x/100/",
        "snsstatusunit": {"sendticketcd": {}},
        "fattribute": {"value": [{"type": {"const": "ATTR_STATUSMARK"}, "value": {"flag": [0, 0, 1]}}]}}]})"},
    {"CS_RANK_LIST_NTF", R"({"RankType": {"const": "NEWRANKTYPE_STAGE"}, "Page": 1, "TotalPage": 1, "Size": 1,
        "RankScoredata": [{"openid": "me"}]})"},
    {"CS_STAGE_GLOBALRANK_LIST_NTF", R"({"Page": 1, "Size": 1, "RankScoredata": [{"openid": "me"}]})"},
    {"vantro.EliteStageGlobalRankNtf", R"({"current_page": 1, "all_page_num": 1,
        "elite_stage_base_info": [{"openId": "me", "level": 1, "update_time": 1}]})"},
    {"CS_VIP_INFO_NTF", R"({"UserVipInfoArray": [{"openid": "me", "vipInfo": 1}]})"},
    {"CS_NEW_RANK_REWARD_NTF",
     R"({"RankType": {"const": "NEWRANKTYPE_NORMAL"}, "MedelType": 1, "openid": ["me"]})"},
    {"CS_WEEK_GLOBAL_RANK_NTF", R"({"Type": 1, "CurrentPage": 1})"},
    {"CS_ACTSTAGE_MONTHDATA_NTF", R"({"ActStageData": [{"PassNum": 20, "AvatarDress": [1]}]})"},
    {"CS_ACTSTAGE_CLOSEREWARD_NTF", R"({"ActStageCloseReward": [{"RankId": 1, "RewardId": 1}]})"},
    {"CS_ACT_STAGE_GET_ACT_STAGE_LIST_NTF", kActStage},
    {"CS_ACT_STAGE_ACT_STAGE_CHANGED_NTF", kActStage},
    {"CS_SVR_STRONG_CHECK_NTF", R"({"Result": 1, "SvrSvnVersion": 1, "Type": 1})"},
    {"CS_DEBUG_BOX_NTF", R"({"Description": "x"})"},
    {"CS_PIECE_ACTIVITY_NTF", R"({"PiecePlaceArray": [1, 2], "MaxNum": 1})"},
    {"CS_PIECE_REWARD_NTF", R"({"Count": 1, "OnePieceReward": [{"Reward1Icon": 1}]})"},
    {"CS_CORVAK_CONFIG_NTF", R"({"HeartFlag": 1, "UnlockMapFlag": 1, "WeekFlag": 1, "WeekSecond": 60})"},
    {"CS_STAGE_UNLOCK_BIGMAP_NTF", R"({"RemindTime": 1800010000, "UnlockType": 0})"},
    {"vantro.CorvakConfigNtf", R"({"config": [
        {"id": 7, "open": 1, "corvak_type": 7, "content": "x", "circle_type": 0, "fix_time": "2030-01-01"},
        {"id": 8, "open": 1, "corvak_type": 8, "content": "x", "circle_type": 2, "date": 1, "time_point": 9},
        {"id": 9, "open": 1, "corvak_type": 9, "content": "x", "circle_type": 3, "date": 1, "time_point": 9}]})"},
    {"CS_NEW_ACTIVITY_HEAD_ARRAY_NTF", R"({"ActivityHeadArray": [
        {"ActivityOnlyStruct": {"ActivityId": 1, "ActivityGenerateID": 1}},
        {"ActivityOnlyStruct": {"ActivityId": 2, "ActivityGenerateID": 2}}]})"},
    {"CS_NEW_ACTIVITY_BODY_NTF", R"({"ActivityOnlyStruct": {"ActivityGenerateID": 1},
        "ActivityBodyStruct": {"ProgressBodyStruct": {"ProgressStateArray": [{"ProgressId": 1}]}}})"},
    {"CS_NEW_ACTIVITY_PROGRESS_NTF", R"({"ActivityOnlyStruct": {"ActivityGenerateID": 1}, "RedPointFlag": 1,
        "ProgressStateStructArray": [{"ProgressId": 1, "CurrentValue": 1}]})"},
};

Value::Items hostileValues() {
  using Int = std::numeric_limits<int>;
  return {Value(),
          true,
          0,
          -1,
          1,
          0.5,
          Int::max(),
          Int::min(),
          INT64_MAX,
          INT64_MIN,
          1e300,
          -HUGE_VAL,
          std::nan(""),
          "",
          "%s%n",
          "1e999:-1",
          "9223372036854775807",
          "{\"\xff",
          Value::record(),
          Value::list(),
          json(R"([null, "x", []])")};
}

/// Calls `visit` once for each hostile value in each place within `node`, and leaves `node` as it was.
void spoilEachPlace(const Value& node, const std::function<void()>& visit) {
  const auto spoil = [&](const Value& sound, const auto& put) {
    for (const Value& hostile : hostileValues()) {
      put(hostile);
      visit();
    }
    put(sound);
    spoilEachPlace(sound, visit);
  };
  for (const auto& field : node.fields()) {
    spoil(field.second, [&](const Value& value) { node.set(field.first, value); });
  }
  for (std::int64_t place = 1; place <= node.size(); ++place) {
    spoil(node.at(place), [&](const Value& value) { node.setAt(place, value); });
  }
}

/// A copy that the modules are free to change, with a mail's custom data encoded.
Value asReceived(const Value& value) {
  const Value copy = value.isRecord() ? Value::record() : value.isList() ? Value::list() : value;
  for (const Value& item : value.items()) copy.append(asReceived(item));
  for (const auto& [name, field] : value.fields()) {
    const bool isEncoded = name == "customData" && field.isRecord();
    copy.set(name, isEncoded ? desktop::toJson(field).value_or("") : asReceived(field));
  }
  return copy;
}

struct BadInput : Session {
  BadInput() {
    system.debug = true;
    for (const auto& handler : data::handlersOf(activities)) {
      center.addNtfListener(handler.ntfId, this, handler.call);
    }
    for (const auto& handler : data::handlersOf(share)) {
      center.addNtfListener(handler.ntfId, this, handler.call);
    }
  }

  static Value soundRecord(const std::string& name) {
    return json(kSoundRecords.contains(name) ? kSoundRecords.at(name) : "{}");
  }

  /// Reads and writes as the screens would, and checks that no more is held than can have arrived.
  void useTheState() {
    auto& player = *center.getPlayerData();
    player.getStoreScore();
    player.getStoreLotteryTicket();
    player.getPropDiscount(zint::ACT_CENTER_MONTH_AREA_DISCOUNT, 1, 3);
    player.getStageExpUpValue();
    player.getRedpointData(1, 1);
    player.isKiwaVip();
    player.updateExtraRewardEndTime(1);

    auto& week = *center.getWeekGameData();
    week.isStageGameGetTicketChanceOver();
    week.getTotalStarNum();
    week.hasLotteryDrawCount();
    week.setShareCount(2);
    EXPECT_EQ(week.getShareCount(), 2);

    auto& mail = *center.getMailData();
    EXPECT_LE(mail.GetSystemMails()->size(), 3U);
    mail.GetMergedFriendMails();
    mail.CollectBatchProcessSysMails();
    mail.DeleteMailInfo(zint::CS_MAIL_TYPE_SYSTEM, 1);

    auto& ranks = *center.getRankData();
    for (const int type :
         {zint::NEWRANKTYPE_STAGE, zint::NEWRANKTYPE_FAMOUS, zint::NEWRANKTYPE_ELITE_GLOBAL}) {
      ranks.forEachRankItem(type, [](const Value& entry) { EXPECT_TRUE(entry.isRecord()); });
    }
    ranks.getStageRankData("me");
    ranks.getGameCenterStatus("me");
    ranks.updateSendHeartCD("me", 1);
    ranks.getActRewardIdByRank(2);
    ranks.isActMonthAllPass(1);
    EXPECT_LE(ranks.getActFinishMonthNum(), 3);

    center.getQuestData()->getAchievementData();
    EXPECT_LE(center.getDoraonData()->getRewardData()->size(), 3U);
  }

  data::ActivityData activities{log};
  data::ShareData share{log};
};

TEST_F(BadInput, NoRecordOfAnyNotificationStopsTheClient) {
  const TimeZone zone("UTC0");
  const Lines names = test::notificationNames();
  for (const std::string& name : names) {
    logOut();
    for (const std::string& other : names) send(other, asReceived(soundRecord(other)));

    // Held in a list, so that the record as a whole is spoilt too.
    const Value holder = Value::list({soundRecord(name)});
    spoilEachPlace(holder, [&] {
      SCOPED_TRACE(name + ' ' + describe(holder.at(1)));
      // Twice, so that it also meets what it has left behind.
      for (int i = 0; i < 2; ++i) ASSERT_NO_THROW(send(name, asReceived(holder.at(1))));
      ASSERT_NO_THROW(useTheState());
    });
  }
}

TEST_F(BadInput, BadEntriesDoNotCostTheGoodOneBehindThem) {
  const auto& player = *center.getPlayerData();
  const auto& pets = *center.getPetData();
  const struct {
    const char* notification;
    const char* record;  ///< With @ for the bad entries and # for an enormous count.
    std::function<Value()> goodEntry;
  } cases[] = {
      {"CS_ACCOUNT_ATTRIBUTE_NTF",
       R"({"attribute": {"count": #, "value": [@, {"type": {"const": "ATTR_WEEKLYMATCH_DATA"}, "value": {"good": 1}}]}})",
       [&] { return center.getWeekGameData()->getWeekMatchData(); }},
      {"CS_ACCOUNT_ATTRIBUTE_NTF",
       R"({"attribute": {"count": #, "value": [@, {"type": 7, "value": {"good": 1}}]}})",
       [&] { return player.getAttribute(7); }},
      {"CS_LOGIN_CONFIG_NTF", R"({"Count": #, "CSLoginConfigData": [@, {"Key": 70, "good": 1}]})",
       [&] { return player.getLoginConfig(70); }},
      {"CS_OPERA_ACTIVITY_INFO_NTF", R"({"OperaActivityInfoList": [@, {"ActivityType": 70, "good": 1}]})",
       [&] { return player.getActivityDiscountData2(70); }},
      {"CS_MAIL_LIST_NTF",
       R"({"mailType": {"const": "CS_MAIL_TYPE_SYSTEM"}, "Count": #, "CSMailListInfo": [@, {"mailId": 7, "good": 1}]})",
       [&] { return center.getMailData()->GetMailInfoByMailId(zint::CS_MAIL_TYPE_SYSTEM, 7); }},
      {"CS_PET_LIST_NTF", R"({"CurPage": #, "CurCount": #, "PetList": [@, {"PetID": 7, "good": 1}]})",
       [&] { return data::valueAt(*pets.backpack.pets, 7); }},
      {"CS_PET_SKILL_LIST_NTF",
       R"({"CurPage": 0, "TotalCount": #, "CurCount": #, "PetSkillList": [@, {"Id": 7, "good": 1}]})",
       [&] { return data::firstWith(pets.pet_skill_ntfs.skill_list_ntf["PetSkillList"].items(), "Id", 7); }},
      {"CS_NEW_QUEST_INFO_LIST_NTF", R"({"NewQuestInfoList": [@, {"QuestId": 7, "good": 1}]})",
       [&] { return center.getQuestData()->getQuestDataID(7); }},
  };
  const char* const bad =
      R"(null, 7, "x", [], {}, {"type": [], "Key": "x", "PetID": 0.5, "QuestId": {}, "customData": 1})";
  for (const auto& c : cases) {
    sendJson(c.notification, replaceAll(replaceAll(c.record, "@", bad), "#", "9000000000000000000"));
    EXPECT_EQ(c.goodEntry()["good"], 1) << c.record;
  }
}

// Work for each entry that grew with what is already held would take many minutes here.
TEST_F(BadInput, TimeFollowsTheNumberOfEntries) {
  constexpr int kMany = 50'000;
  const Value areas = Value::list();
  for (int i = 0; i < kMany; ++i) {
    areas.append(Value::record({{"ActivityType", zint::ACT_CENTER_MONTH_AREA_DISCOUNT}, {"Para1", i / 2}}));
  }
  send("CS_OPERA_ACTIVITY_INFO_NTF", Value::record({{"OperaActivityInfoList", areas}}));
  const Value one = json(R"({"OperaActivityInfoList": [{"ActivityType": 70}]})");
  for (int i = 0; i < kMany; ++i) center.onNtf(zint::CS_OPERA_ACTIVITY_INFO_NTF, one);
  EXPECT_EQ(std::ssize(*center.getPlayerData()->getActivityInfo()), kMany / 2 + kMany);
}

}  // namespace
}  // namespace app::test
