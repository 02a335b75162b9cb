/*
 * Checks what the player module keeps from notifications and how its getters read it back. The
 * fixture builds attribute and activity records and sends them through the session, and the tests
 * then ask the module. Login entries merge by key, while activities gather in one list that the
 * discount and bonus lookups search in order, by type, parameters and time window. Daily windows
 * depend on the local zone that the fixture sets; the experience bonus goes by a server clock that
 * its test supplies. Lists handed out before a logout keep their content.
 */
#include "app/data/PlayerData.h"
#include "tests/data/Session.h"

namespace app::test {
namespace {

using data::PlayerData;
using testing::ElementsAre;
using testing::IsEmpty;

// The tests rely on how these types differ: kArea entries replace one another by Para1, kProp
// entries pile up, and the experience bonus is taken from kBonus.
constexpr int kArea = zint::ACT_CENTER_MONTH_AREA_DISCOUNT;
constexpr int kBonus = zint::OPERA_ACT_STAGE_EXP_UP;
constexpr int kProp = zint::OPERA_ACT_STAGE_DIAMOND_BUY_STEP;

struct PlayerDataTest : Session {
  // The count of 1 is needed, since the module reads no more entries than the count says.
  void sendAttribute(int type, const Value& value) const {
    const Value entries = Value::list({Value::record({{"type", type}, {"value", value}})});
    send("CS_ACCOUNT_ATTRIBUTE_NTF",
         Value::record({{"attribute", Value::record({{"count", 1}, {"value", entries}})}}));
  }

  static Value activities(int type, const char* entries) {
    const Value list = json(entries);
    // A Value refers to its record, so setting the type here changes the entry inside the list as
    // well.
    for (const Value& entry : list.items()) entry.set("ActivityType", type);
    return Value::record({{"OperaActivityInfoList", list}});
  }

  void sendActivities(int type, const char* entries) const {
    send("CS_OPERA_ACTIVITY_INFO_NTF", activities(type, entries));
  }

  // A TZ string counts hours west of Greenwich as positive, so CST-8 is eight hours ahead of UTC
  // and 16:00 here is 08:00 UTC.
  TimeZone zone{"CST-8"};  // The clock stands at 16:00:00 there.
  PlayerData& player = *center.getPlayerData();
};

TEST_F(PlayerDataTest, KeepsEachAttributeWithItsValueBefore) {
  const Value a = Value::record();
  const Value b = Value::record();
  // A first value has no predecessor, so it is stored as its own old value too.
  sendAttribute(7, a);
  EXPECT_EQ(player.getAttribute(7), a);
  EXPECT_EQ(player.attr_old.at(7), a);

  // Now b is current and a is the value before. The update of 8 must not move 7 along, or the old
  // value of 7 would become b.
  sendAttribute(7, b);
  sendAttribute(8, a);
  EXPECT_EQ(player.getAttribute(7), b);
  EXPECT_EQ(player.attr_old.at(7), a);

  takeOutput();
  // With a count of 0 the entry for 9 is not read, but the event is raised all the same.
  sendJson("CS_ACCOUNT_ATTRIBUTE_NTF", R"({"attribute": {"count": 0, "value": [{"type": 9, "value": {}}]}})");
  EXPECT_EQ(player.getAttribute(9), Value());
  EXPECT_THAT(takeOutput(), ElementsAre("event PlayerData.AccountAttributeNtf"));
}

TEST_F(PlayerDataTest, MergesTheCountedLoginEntriesByKey) {
  // Key 72 is the third entry of a list counted as two, so it is not taken. The second
  // notification updates 71 and leaves 70 as it was.
  sendJson("CS_LOGIN_CONFIG_NTF", R"({"Count": 2, "CSLoginConfigData": [
      {"Key": 70, "ValueInt": 1}, {"Key": 71, "ValueInt": 2}, {"Key": 72, "ValueInt": 3}]})");
  sendJson("CS_LOGIN_CONFIG_NTF", R"({"Count": 1, "CSLoginConfigData": [{"Key": 71, "ValueInt": 5}]})");
  EXPECT_EQ(
      column({player.getLoginConfig(70), player.getLoginConfig(71), player.getLoginConfig(72)}, "ValueInt"),
      "1 5 nothing");

  EXPECT_FALSE(player.isGroundGlassSwitchOpen());
  // The switch opens at 1, and the 2 that follows must close it again, which a plain test for
  // non-zero would not do.
  for (const int value : {1, 2, 0}) {
    const Value entry = Value::record({{"Key", zint::LC_GROUND_GLASS_SWITCH}, {"ValueInt", value}});
    send("CS_LOGIN_CONFIG_NTF", Value::record({{"Count", 1}, {"CSLoginConfigData", Value::list({entry})}}));
    EXPECT_EQ(player.isGroundGlassSwitchOpen(), value == 1) << value;
  }
}

TEST_F(PlayerDataTest, KeepsWholeRecordsUntilLogout) {
  // The two team rows share a notification, and TeamType decides which record is filled. The last
  // column is what the getter gives after a logout: an empty record, or no value for the sign-in
  // data and the low-activity reward.
  const struct {
    const char* notification;
    const char* record;
    Value (PlayerData::*getter)() const;
    const char* atStart;
  } cases[] = {
      {"CS_TEAM_STATUS_NTF", R"({"TeamType": {"const": "TEAM_TYPE_WEEK"}})", &PlayerData::getTeamStatus,
       "{}"},
      {"CS_TEAM_STATUS_NTF", R"({"TeamType": {"const": "TEAM_TYPE_BACK_STAGE"}})",
       &PlayerData::getTeamBackflowStatus, "{}"},
      {"CS_WEEK_MATCH_TICKET_INFO_NTF", R"({"n": 1})", &PlayerData::getWeekGameTicketInfo, "{}"},
      {"CS_INVITE_REWARD_NTF", R"({"n": 1})", &PlayerData::getInviteReward, "{}"},
      {"CS_KIWAVIP_NTF", R"({"n": 1})", &PlayerData::getVipInfo, "{}"},
      {"CS_NEW_SIGN_DATA_NTF", R"({"n": 1})", &PlayerData::getCheckinInfo, "nothing"},
      {"CS_LOW_ACTIVE_REWARD_NTF", R"({"n": 1})", &PlayerData::getLowActiveReward, "nothing"},
  };
  for (const auto& c : cases) {
    const Value record = sendJson(c.notification, c.record);
    // Neither team record takes this type, so the one just set must survive it.
    sendJson("CS_TEAM_STATUS_NTF", R"({"TeamType": 77})");
    // Asking the other getters too catches a record that was stored in a second place besides its
    // own.
    for (const auto& other : cases) {
      EXPECT_EQ((player.*other.getter)() == record, &other == &c)
          << c.notification << ' ' << other.notification;
    }
    logOut();
    EXPECT_EQ(describe((player.*c.getter)()), c.atStart) << c.notification;
  }
}

TEST_F(PlayerDataTest, GuidesToACommentOnOneSharedRecord) {
  // The getter hands out the module's shared object, so guide sees later changes without being
  // fetched again.
  const auto guide = player.getCommentGuideInfo();
  EXPECT_TRUE(guide->finished);
  const Value record = sendJson("CS_COMMENT_NTF", "{}");
  EXPECT_FALSE(guide->finished);
  player.setCommentGuideFinish();
  EXPECT_TRUE(guide->finished);
  EXPECT_EQ(guide->data, record);

  // Leaves the guide unfinished before the logout. The object held here must stay that way, while
  // the module gets a new one that starts finished and without data.
  sendJson("CS_COMMENT_NTF", "{}");
  logOut();
  EXPECT_FALSE(guide->finished);
  EXPECT_TRUE(player.getCommentGuideInfo()->finished);
  EXPECT_EQ(player.getCommentGuideInfo()->data, Value());
}

TEST_F(PlayerDataTest, ReadsMemberships) {
  // A Kiwavip above 0 counts as membership, so 2 does and -1 does not. The two flags are judged
  // separately, and a missing field means no membership.
  const std::tuple<const char*, bool, bool> cases[] = {
      {"{}", false, false},
      {R"({"Kiwavip": 2, "KiwaSuperVip": 0})", true, false},
      {R"({"Kiwavip": -1, "KiwaSuperVip": 1})", false, true}};
  for (auto [record, vip, superVip] : cases) {
    sendJson("CS_KIWAVIP_NTF", record);
    EXPECT_EQ(player.isKiwaVip(), vip) << record;
    EXPECT_EQ(player.isSuperKiwaVip(), superVip) << record;
  }
}

TEST_F(PlayerDataTest, FindsTheFirstRedPointOfTheLastList) {
  // Both types must match, in this order. Ids 11 and 12 fit (1, 2) and the earlier wins; nothing
  // fits (2, 1), which gives -1.
  sendJson("CS_RED_POINT_NTF", R"({"RedPointList": [{"Type1": 1, "Type2": 3, "Id": 10},
      {"Type1": 1, "Type2": 2, "Id": 11}, {"Type1": 1, "Type2": 2, "Id": 12}]})");
  EXPECT_EQ(player.getRedpointData(1, 2), 11);
  EXPECT_EQ(player.getRedpointData(2, 1), -1);
  // A record without a list still replaces the old one, so the earlier red points are gone.
  sendJson("CS_RED_POINT_NTF", "{}");
  EXPECT_EQ(player.getRedpointData(1, 2), -1);
}

TEST_F(PlayerDataTest, RewritesTheGiftPacksEndInPlace) {
  // Without a pack there is nothing to rewrite, and the call must not create one.
  player.updateExtraRewardEndTime(5);
  EXPECT_EQ(player.time_limit_pack_ntf, Value());
  const Value pack = sendJson("CS_TIME_LIMIT_PACK_NTF", R"({"BonusEndTime": 1})");
  // Writes into the record that was received, so the sender's handle shows 9 as well. The log line
  // was made on arrival and keeps the 1.
  player.updateExtraRewardEndTime(9);
  EXPECT_EQ(pack["BonusEndTime"], 9);
  EXPECT_THAT(log.lines, ElementsAre("PlayerData:CS_TIME_LIMIT_PACK_NTF {BonusEndTime: 1}"));
}

TEST_F(PlayerDataTest, ReadsTheStoreScoreOfThePlatform) {
  EXPECT_EQ(player.getStoreScore(), 0);
  EXPECT_EQ(player.getStoreLotteryTicket(), 0);

  const char* const three = R"({"storescore": [10, "20", 30]})";
  // The platform number picks the element: 0 takes the first, 1 and 2 the second, while 3 and -1
  // give no value. Text that is a number counts, so "20" reads as 20, but "many" gives no value.
  // Without a storescore list the score is 0.
  const std::tuple<int, const char*, std::optional<double>> cases[] = {
      {0, three, 10},
      {1, three, 20},
      {2, three, 20},
      {3, three, std::nullopt},
      {-1, three, std::nullopt},
      {1, R"({"storescore": [10, "many"]})", std::nullopt},
      {1, R"({"lotteryticket": 6})", 0}};
  for (auto [platformNumber, attribute, score] : cases) {
    system.platformNumber = platformNumber;
    sendAttribute(zint::ATTR_STORE_SCORE, json(attribute));
    EXPECT_EQ(player.getStoreScore(), score) << platformNumber << ' ' << attribute;
  }
  EXPECT_EQ(player.getStoreLotteryTicket(), 6);
}

TEST_F(PlayerDataTest, ReplacesAnAreasDiscountAndPilesUpOtherActivities) {
  const auto list = player.getActivityInfo();
  sendActivities(kArea, R"([{"n": "a", "Para1": 5}, {"n": "b", "Para1": 6}])");
  sendActivities(kProp, R"([{"n": "c", "Para1": 5}, {"n": "d", "Para1": 5}])");
  // An area entry removes the earlier area entry with its Para1 and goes to the end. So e drives
  // out a, f is new, and g drives out e again: b c d e, then b c d e f, then b c d f g. The
  // entries c and d share the Para1 of 5 but are of another type and stay.
  sendActivities(kArea, R"([{"n": "e", "Para1": 5}, {"n": "f", "Para1": 7}, {"n": "g", "Para1": 5}])");
  sendJson("CS_OPERA_ACTIVITY_INFO_NTF", "{}");
  EXPECT_EQ(column(*list, "n"), "b c d f g");

  // The module gets a new list, and the one held here is left as it was.
  logOut();
  EXPECT_EQ(column(*list, "n"), "b c d f g");
  EXPECT_THAT(*player.getActivityInfo(), IsEmpty());
}

TEST_F(PlayerDataTest, FindsTheFirstMatchingDiscountWhoseWindowIsOpen) {
  // At 16:00 the first window is over and the second is open. The last two entries have no times
  // and count as open.
  sendActivities(kProp, R"([
      {"n": "closed", "Para1": 1, "Para2": 50, "Para3": 3, "Para4": 4, "cyclestarttime": "7:00", "cycleendtime": "9:00"},
      {"n": "open", "Para1": 1, "Para2": 80, "Para3": 3, "Para4": 4, "cyclestarttime": "15:00", "cycleendtime": "17:00"},
      {"n": "any3", "Para1": 1, "Para2": 90, "Para3": -1, "Para4": 4},
      {"n": "any4", "Para1": -1, "Para2": -1, "Para3": 3, "Para4": -1}])");
  // An unset parameter matches whatever the entry has. Para1 and Para2 must otherwise be equal, so
  // 2 does not match the -1 of any4. For Para3 and Para4 a -1 on either side matches too: a Para3
  // of 8 finds any3, and -1, -1 finds open. The pair 1, 50 fits just the closed entry and finds
  // nothing.
  const struct {
    PlayerData::Para para1, para2, para3, para4;
    const char* found;
  } cases[] = {{{}, {}, {}, {}, "open"},   {1, 80, 3, 4, "open"},    {1, {}, -1, -1, "open"},
               {1, 90, {}, {}, "any3"},    {1, {}, 8, {}, "any3"},   {{}, {}, 3, 8, "any4"},
               {-1, {}, {}, {}, "any4"},   {{}, -1, {}, {}, "any4"}, {2, {}, {}, {}, "nothing"},
               {1, 50, {}, {}, "nothing"}, {{}, {}, 8, 8, "nothing"}};
  for (const auto& c : cases) {
    EXPECT_EQ(describe(player.getActivityDiscountData2(kProp, c.para1, c.para2, c.para3, c.para4)["n"]),
              c.found)
        << "case " << &c - cases;
  }
  EXPECT_EQ(player.getActivityDiscountData2(kArea), Value());

  // The last argument is compared with Para3 and the result is the Para2 of the entry found. The 8
  // rules out open, whose Para3 is 3, and leaves any3 with 90.
  EXPECT_EQ(player.getPropDiscount(kProp, 1, 8), 90);
  EXPECT_TRUE(logged("PlayerData:getPropDiscount " + describe(kProp) + " 1 8"));
  EXPECT_EQ(player.getPropDiscount(kProp, 2), std::nullopt);
}

TEST_F(PlayerDataTest, JudgesADailyWindowByTheLocalMinute) {
  // Times are cut to the minute and both bounds are excluded, so 14:00:30 is not yet inside 14:00
  // to 15:00, while 14:01 and 14:59:59 are. The row from 9:45 to 11:05 would fail if minutes were
  // compared apart from hours. A window whose end is not after its start sets no limit, so 22:00
  // to 02:00 is open at noon; a bound not written as hour:minute has the same effect.
  const struct {
    const char* now;
    const char* begin;
    const char* end;
    bool isOpen;
  } cases[] = {
      {"13:59:59", "14:00", "15:00", false},  {"14:00:30", "14:00", "15:00", false},
      {"14:01:00", "14:00", "15:00", true},   {"14:59:59", "14:00", "15:00", true},
      {"15:00:00", "14:00", "15:00", false},  {"10:10:00", "9:45", "11:05", true},
      {"12:00:00", "22:00", "02:00", true},   {"12:00:00", "10:00", "10:00", true},
      {"12:00:00", "10:30", "10:20", true},   {"12:00:00", "10:20", "10:30", false},
      {"12:00:00", "", "10:00", true},        {"12:00:00", "9", "10:00", true},
      {"12:00:00", "9:00", "10:", true},      {"12:00:00", "x:00", "10:00", true},
      {"12:00:00", "9:00:00", "10:00", true},
  };
  for (const auto& c : cases) {
    const std::int64_t now = clock.DateToTimeStamp(std::string("2027-03-01 ") + c.now).value();
    EXPECT_EQ(player.judgeNowTimeInCyctime(now, c.begin, c.end), c.isOpen)
        << c.now << " in " << c.begin << '-' << c.end;
  }
}

TEST_F(PlayerDataTest, GivesTheFirstExperienceBonusInForceOnTheServerClock) {
  struct ServerClock : desktop::DesktopClock {
    Value get_server_time() const override { return time; }
    Value time;
  } serverClock;
  // Built by hand to run on the settable clock, so its handler is called directly and not through
  // the session.
  PlayerData module(serverClock, system, events, log);
  // This window covers the times tried below, but the type is another one, so its 1 must not turn
  // up as a bonus.
  module.CS_OPERA_ACTIVITY_INFO_NTF(
      activities(kProp, R"([{"Para1": 1, "Cyclestarttime": 0, "Cycleendtime": 999}])"));
  // The first two lack a usable start or end and are passed over. The other two overlap from 150
  // to 199.
  module.CS_OPERA_ACTIVITY_INFO_NTF(activities(kBonus, R"([
      {"Para1": 2, "Cycleendtime": 999}, {"Para1": 3, "Cyclestarttime": 0, "Cycleendtime": "never"},
      {"Para1": 20, "Cyclestarttime": "100", "Cycleendtime": 200},
      {"Para1": 50, "Cyclestarttime": 150, "Cycleendtime": "300"}])"));

  // The start belongs to the window and the end does not: 100 gives 20, 200 gives 50 and 300 gives
  // 0. At 199 two bonuses are in force and the earlier entry wins. Numbers may come as text, and a
  // time that is no number gives 0.
  const std::pair<Value, int> cases[] = {{99, 0}, {100, 20}, {"199", 20}, {200, 50}, {"300", 0}, {"soon", 0}};
  for (const auto& [time, bonus] : cases) {
    serverClock.time = time;
    EXPECT_EQ(module.getStageExpUpValue(), bonus) << describe(time);
  }
}

TEST_F(PlayerDataTest, ALogoutFromItsEventLeavesItCleared) {
  sendJson("CS_LOGIN_CONFIG_NTF", R"({"Count": 1, "CSLoginConfigData": [{"Key": 70}]})");
  sendJson("CS_RED_POINT_NTF", R"({"RedPointList": [{"Type1": 1, "Type2": 2, "Id": 10}]})");
  sendJson("CS_TIME_LIMIT_PACK_NTF", "{}");
  player.time_limit_pack_used = true;
  // Logs out while the attribute notification is still being handled. If the module wrote anything
  // after raising the event, attribute 7 would survive the logout.
  events.registerEvent("PlayerData.AccountAttributeNtf", this, [this](const Value&) { logOut(); });

  sendAttribute(7, Value::record());
  EXPECT_THAT(player.attr, IsEmpty());
  EXPECT_THAT(player.attr_old, IsEmpty());
  EXPECT_EQ(player.getLoginConfig(70), Value());
  EXPECT_EQ(player.getRedpointData(1, 2), -1);
  EXPECT_EQ(player.time_limit_pack_ntf, Value());
  EXPECT_FALSE(player.time_limit_pack_used);
}

}  // namespace
}  // namespace app::test
