/*
 * Feeds weekly game records to a complete data centre through the test server and reads them back
 * from its WeekGameData. Login settings and match data arrive in separate notifications, and the
 * ticket check combines the two. Changes made by the module's setters also show in the player
 * module. Several tests end with a logout, to pin down which values start afresh and which one
 * stays.
 */
#include <limits>

#include "app/data/WeekGameData.h"
#include "tests/data/Session.h"

namespace app::test {
namespace {

using data::WeekGameData;
using testing::ElementsAre;

struct WeekGameDataTest : Session {
  // Sends one setting at a time. Settings from earlier calls stay, so a test can build up several
  // by repeated calls.
  void configure(int key, int value) const {
    const Value entries = Value::list({Value::record({{"Key", key}, {"ValueInt", value}})});
    send("CS_LOGIN_CONFIG_NTF", Value::record({{"Count", 1}, {"CSLoginConfigData", entries}}));
  }

  // The value is JSON text and is pasted in as it stands, so a text value would need its own
  // quotes.
  void sendMatchData(const std::string& value) const {
    sendJson(
        "CS_ACCOUNT_ATTRIBUTE_NTF",
        R"({"attribute": {"count": 1, "value": [{"type": {"const": "ATTR_WEEKLYMATCH_DATA"}, "value": )" +
            value + "}]}}");
  }

  WeekGameData& week = *center.getWeekGameData();
};

TEST_F(WeekGameDataTest, KeepsWholeRecordsUntilLogout) {
  // Each getter is wrapped as a function of the module, so one loop can pair it with the
  // notification that fills it.
  const std::pair<const char*, std::function<Value(WeekGameData&)>> cases[] = {
      {"CS_WEEK_GLOBAL_RANK_NTF", &WeekGameData::weekLotteryGlobalRank},
      {"CS_HISTROY_REWARD_NTF", &WeekGameData::getWeekHistoryReward},
      {"CS_WEEK_MATCH_TIME_NTF", &WeekGameData::getWeekMatchTime},
      {"CS_LOTTERY_COUNT_NTF", &WeekGameData::getWeekLotteryCountInfo},
      {"CS_WEEK_ACT_OPENINFO_NTF", &WeekGameData::getWeekActOpenInfo},
      {"CS_WEEK_MATCH_TICKET_INFO_NTF", &WeekGameData::getWeekMatchTicketInfo},
      {"CS_WEEK_MATCH_STAR_BOX_INFO_NTF", &WeekGameData::getLastWeekRewardStarBoxDetail},
  };
  for (const auto& [notification, read] : cases) {
    const Value record = sendJson(notification, R"({"n": 1})");
    EXPECT_EQ(read(week), record) << notification;
    logOut();
    // After a logout the getters give an empty record rather than nothing. The record that was
    // sent keeps its field, so the module must let go of it instead of emptying it.
    EXPECT_EQ(describe(read(week)), "{}") << notification;
    EXPECT_EQ(record["n"], 1) << notification;
  }
}

TEST_F(WeekGameDataTest, ItsSettersShowThroughThePlayerModule) {
  // The setter works before any match data has come. The record that arrives next replaces this
  // value, and as it has no share count the getter then gives nothing.
  week.setShareCount(9);
  EXPECT_EQ(week.getShareCount(), 9);
  // The count is 3, so the fourth entry is not read, and of the two match data entries before it
  // the later one wins.
  sendJson("CS_ACCOUNT_ATTRIBUTE_NTF", R"({"attribute": {"count": 3, "value": [
      {"type": {"const": "ATTR_WEEKLYMATCH_DATA"}, "value": {"n": "earlier"}},
      {"type": {"const": "ATTR_WEEKLYMATCH_DATA"}, "value": {"n": "later"}},
      {"type": {"const": "ATTR_WEEKLYMATCH_REWARD"}, "value": {"hasreward": 1, "rank": 8}},
      {"type": {"const": "ATTR_WEEKLYMATCH_DATA"}, "value": {"n": "not counted"}}]}})");
  EXPECT_THAT(log.lines, ElementsAre("WeekGameData:CS_ACCOUNT_ATTRIBUTE_NTF"));
  EXPECT_EQ(week.getShareCount(), std::nullopt);
  // An attribute of another type must leave the match data and the reward as they are.
  sendJson("CS_ACCOUNT_ATTRIBUTE_NTF", R"({"attribute": {"count": 1, "value": [{"type": 7, "value": {}}]}})");

  week.setWeeklyMatchTicketCount(3);
  week.setShareCount(2);
  // Marks the reward as taken by writing 0 to hasreward; the rank beside it stays.
  week.setHasGetWeeklyRankReward();
  const auto& player = *center.getPlayerData();
  EXPECT_EQ(describe(player.getAttribute(zint::ATTR_WEEKLYMATCH_DATA)),
            R"({n: "later", sharecount: 2, weeklymatchticket: 3})");
  EXPECT_EQ(describe(player.getAttribute(zint::ATTR_WEEKLYMATCH_REWARD)), "{hasreward: 0, rank: 8}");
  EXPECT_EQ(week.getWeeklyRankRewardInfo(), player.getAttribute(zint::ATTR_WEEKLYMATCH_REWARD));
}

TEST_F(WeekGameDataTest, ReadsTheMatchDataAndTheLotteryChances) {
  // The star number is nested several records deep and reads as 0 when a level is missing, whereas
  // a missing ticket count reads as nothing.
  sendMatchData(R"({"towerdefencedata": {}})");
  EXPECT_EQ(week.getTotalStarNum(), 0);
  EXPECT_EQ(week.getWeeklyMatchTicketCount(), std::nullopt);
  EXPECT_FALSE(week.hasLotteryDrawCount());

  sendMatchData(R"({"weeklymatchticket": 1, "lastweekcollectstarreward": 2, "playstagecount": 3,
                    "towerdefencedata": {"towerereward": {"currweekreward": {"key": 57}}}})");
  sendJson("CS_LOTTERY_COUNT_NTF", R"({"LetfCountNum": 1})");
  EXPECT_EQ(week.getWeeklyMatchTicketCount(), 1);
  EXPECT_EQ(week.getLastWeekCollectStarRewardId(), 2);
  EXPECT_EQ(week.getStagePlayedCount(), 3);
  EXPECT_EQ(week.getTotalStarNum(), 57);
  EXPECT_TRUE(week.hasLotteryDrawCount());
}

TEST_F(WeekGameDataTest, KnowsWhenTodaysTicketsAreEarned) {
  const struct {
    const char* played;
    int gamesPerTicket;
    int dayLimit;
    // The chance is over once the whole tickets earned reach the day limit: 6 / 3 = 2 reaches 2,
    // but 5 / 3 = 1 does not. An unknown number of games is never over here. Zero games per ticket
    // must not lead to a division, and the lowest 64-bit number divided by -1 would overflow.
    bool isOver;
  } cases[] = {{"6", 3, 2, true},
               {"null", 3, 2, false},
               {"0", 0, 2, true},
               {"0", 3, 0, true},
               {"-9223372036854775808", -1, 2, true},
               {"5", 3, 2, false}};
  for (const auto& c : cases) {
    configure(zint::LC_WEEK_MATCH_TICKET_STAGE_NUM, c.gamesPerTicket);
    configure(zint::LC_WEEK_MATCH_TICKET_STAGE_DAY_LIMIT, c.dayLimit);
    sendMatchData(std::string(R"({"playstagecount": )") + c.played + "}");
    EXPECT_EQ(week.isStageGameGetTicketChanceOver(), c.isOver) << "case " << &c - cases;
  }
  // Reads the log of the last case, so a case added at the end has to change this line too.
  EXPECT_EQ(log.lines.back(), "WeekGameData:isStageGameGetTicketChanceOver, playcount=5 need count = 3");
}

TEST_F(WeekGameDataTest, OnlyTheRevivePriceSurvivesALogout) {
  EXPECT_EQ(week.getReviveDiamondCost(), std::nullopt);
  configure(zint::LC_WEEK_MATCH_TICKET_STAGE_NUM, 3);
  configure(zint::LC_WEEK_MATCH_TICKET_STAGE_DAY_LIMIT, 2);
  // This price is the one setting expected to stay after the logout; the other two go back to 0.
  configure(zint::LC_WEEK_RE_LIVE_DIAMOND, 30);
  sendMatchData(R"({"sharecount": 1})");
  week.setWeekGlobalRankInfo(Value::record());
  week.setHasWeekRankReward(true);
  week.setTeamActivityValid(true);
  EXPECT_EQ(week.getGainWeekGameTicketStageGameCount(), 3);
  EXPECT_EQ(week.getTicketStageNumDayLimit(), 2);

  logOut();
  EXPECT_EQ(week.getReviveDiamondCost(), 30);
  EXPECT_EQ(week.getGainWeekGameTicketStageGameCount(), 0);
  EXPECT_EQ(week.getTicketStageNumDayLimit(), 0);
  EXPECT_EQ(week.getShareCount(), std::nullopt);
  EXPECT_EQ(week.getWeekGlobalRankInfo(), Value());
  EXPECT_FALSE(week.getHasWeekRankReward());
  EXPECT_FALSE(week.getTeamActivityValid());
  EXPECT_TRUE(logged("WeekGameGetTicketModel:init"));
}

TEST_F(WeekGameDataTest, EstimatesTheServerTimeByTheDeviceClock) {
  constexpr std::int64_t kLatest = std::numeric_limits<std::int64_t>::max();
  // The estimate is the given time plus what the device clock has advanced since: 500 + 30 = 530.
  // At the largest value the sum stays there instead of overflowing.
  const std::pair<std::int64_t, std::int64_t> cases[] = {{500, 530}, {kLatest, kLatest}};
  for (auto [given, later] : cases) {
    week.setSvrTime(given);
    clock.advance(30);
    EXPECT_EQ(week.getServerMoniTime(), later);
  }
  logOut();
  // Without a server time the device clock itself is the answer.
  EXPECT_EQ(week.getServerMoniTime(), clock.deviceTime());
}

TEST_F(WeekGameDataTest, HasFortyAscendingUrlKeys) {
  int before = 0;
  for (int index = 1; index <= 40; ++index) {
    // A missing key becomes 0 and fails the comparison below, because each key must be greater
    // than the one before and the first greater than 0.
    const int key = week.getWeekUrlByIndex(index).value_or(0);
    EXPECT_GT(key, std::exchange(before, key)) << index;
  }
  // Indexes count from 1, so 0 and 41 lie just outside the range.
  for (const int index : {0, 41, -1}) EXPECT_EQ(week.getWeekUrlByIndex(index), std::nullopt) << index;
  EXPECT_TRUE(logged("WeekGameData:getWeekUrlByIndex, index = 41"));
}

}  // namespace
}  // namespace app::test
