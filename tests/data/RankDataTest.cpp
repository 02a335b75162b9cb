/*
 * Drives a RankData with hand-built server records and checks what its getters, walks, events and
 * log lines show afterwards. Most records go straight to a handler method, while those of the
 * elite ranking travel through the test server by notification name. Small builders turn a string
 * of letters into player records, one letter for each open id, and openidsOf turns entries back
 * into such a string, so a whole ranking compares as text like "xcde". Value lists count from 1,
 * whereas the C++ vectors that collect results count from 0.
 */
#include <gtest/gtest.h>

#include "app/data/RankData.h"
#include "app/zint/zint_macro_auto.h"
#include "tests/support/TestPlatform.h"

namespace app::data {
namespace {

using test::json;
using test::Lines;

constexpr int kStage = zint::NEWRANKTYPE_STAGE;
constexpr int kFamous = zint::NEWRANKTYPE_FAMOUS;
constexpr int kElite = zint::NEWRANKTYPE_ELITE_GLOBAL;
constexpr const char* kEliteNtf = "vantro.EliteStageGlobalRankNtf";

/// One entry for each letter, which is its open id.
Value players(std::string_view letters) {
  Value list = Value::list();
  for (const char letter : letters) list.append(Value::record({{"openid", std::string(1, letter)}}));
  return list;
}

// Page and total are Values so that a case can also send nothing or INT64_MAX. Size follows the
// number of letters; a test that needs a wrong Size sets it on the finished record.
Value stagePage(const Value& page, const Value& total, std::string_view letters) {
  return Value::record({{"RankType", kStage},
                        {"Page", page},
                        {"TotalPage", total},
                        {"Size", std::ssize(letters)},
                        {"RankScoredata", players(letters)}});
}

std::string openidsOf(const Value::Items& entries) {
  std::string openids;
  // describe leaves a string on its own unquoted, though it quotes strings inside a record, so the
  // ids join to plain text such as "ab".
  for (const Value& entry : entries) openids += describe(entry["openid"]);
  return openids;
}

// Keeps the reply callback instead of calling it, so a test decides when the answer comes and what
// happens before it.
struct HeldRequests : platform::RequestController {
  void send(int messageId, const Value& request, std::function<void()> onReply) override {
    sent.push_back(std::to_string(messageId) + ' ' + describe(request));
    // A later request overwrites the callback of an earlier one, so call reply before the next
    // request is sent.
    reply = std::move(onReply);
  }

  Lines sent;
  std::function<void()> reply;
};

class RankDataTest : public testing::Test, protected test::TestPlatform {
 protected:
  RankDataTest() {
    // The network service is registered before RankData is built with these services; the elite
    // test depends on notifications of this server reaching it.
    services.add<platform::NetworkService>(server);
    ranks.emplace(services, system, screens, events, log);
  }

  void sendBaseInfos(const Value& list) {
    // Size matches the list here. The handler looks at no more entries than Size allows, so a
    // smaller number would hide the rest of the list.
    ranks->CS_RANK_BASE_INFO_NTF(Value::record({{"Size", list.size()}, {"Baseinfo", list}}));
  }

  void sendBaseInfo(const char* openid, const char* field, const Value& value) {
    sendBaseInfos(Value::list({Value::record({{"openid", openid}, {field, value}})}));
  }

  // The result names players by bare open id only. The entries read back later come from the base
  // infos held by then, so send those first.
  void sendResult(int type, int medal, std::string_view letters) {
    // const protects only the handle: append still changes the list that the Value refers to.
    // Other tests use set on const records in the same way.
    const Value openids = Value::list();
    for (const char letter : letters) openids.append(std::string(1, letter));
    ranks->CS_NEW_RANK_REWARD_NTF(
        Value::record({{"RankType", type}, {"MedelType", medal}, {"openid", openids}}));
  }

  std::string walk(int type) {
    Value::Items visited;
    ranks->forEachRankItem(type, [&](const Value& entry) { visited.push_back(entry); });
    return openidsOf(visited);
  }

  // Optional so that it can be built after the service is registered, and destroyed in mid-test
  // while a request is still waiting.
  std::optional<RankData> ranks;
};

TEST_F(RankDataTest, TrimsThePortraitSize) {
  // One closing slash goes first, then one closing "/100", each at most once. So "x/100/" becomes
  // "x/100" and then "x", "x//" keeps a slash, and "x/100/100" keeps its first "/100". Nothing and
  // the number 100 are stored as they came.
  const std::pair<Value, Value> cases[] = {{"x/100/", "x"},        {"x/100", "x"}, {"x/40", "x/40"},
                                           {"x//", "x/"},          {"", ""},       {"x100", "x100"},
                                           {"x/100/100", "x/100"}, {{}, {}},       {100, 100}};
  for (const auto& [sent, stored] : cases) {
    sendBaseInfo("a", "portrait", sent);
    EXPECT_EQ(ranks->getBaseInfo("a")["portrait"], stored) << describe(sent);
  }
  // The own open id is "me", so portraits of "a" must cause neither a head refresh nor an event.
  EXPECT_EQ(screens.heads, Lines{});
  EXPECT_EQ(takeOutput(), Lines{});
}

TEST_F(RankDataTest, RefreshesTheOwnHeadOnlyWhenTheTrimmedPortraitChanges) {
  // The comparison is between trimmed values: after "x/100" has been stored as "x", "x/100/" is
  // trimmed to "x" as well and refreshes nothing. Losing the portrait counts as a change, but a
  // first record without one does not.
  const std::pair<Value, Lines> steps[] = {
      {{}, {}}, {"x/100", {"me x"}}, {"x/100/", {}}, {"y", {"me y"}}, {{}, {"me nothing"}}};
  for (const auto& [portrait, refreshed] : steps) {
    sendBaseInfo("me", "portrait", portrait);
    // The exchange empties the list, so each step sees its own refreshes only.
    EXPECT_EQ(std::exchange(screens.heads, {}), refreshed) << describe(portrait);
    // The event follows every own base info, even where the head itself is not refreshed.
    EXPECT_EQ(takeOutput(), Lines{"event ON_HEAD_FRAME_CHANGED"});
  }
  // One line for each of the three refreshes. The second names the open id, the old portrait and
  // the new one.
  ASSERT_EQ(log.lines.size(), 3U);
  EXPECT_EQ(log.lines[1], "CS_RANK_BASE_INFO_NTF->need update my head: me x y");
}

TEST_F(RankDataTest, TakesAsManyBaseInfosAsAreBothCountedAndSent) {
  // Size limits the positions looked at, not the records kept. With 4 the scan covers "a", null, 7
  // and an entry whose open id is a list, so one is held; with 5 it also reaches "b". A huge Size
  // ends with the list, and a negative or absent one takes nothing.
  const std::pair<Value, std::size_t> cases[] = {{0, 0},         {1, 1},  {4, 1}, {5, 2},
                                                 {INT64_MAX, 2}, {-1, 0}, {{}, 0}};
  const Value list = json(R"([{"openid": "a"}, null, 7, {"openid": []}, {"openid": "b"}])");
  for (const auto& [size, held] : cases) {
    // Base infos add up across notifications, so each case has to start from an empty store.
    ranks->clear();
    ranks->CS_RANK_BASE_INFO_NTF(Value::record({{"Size", size}, {"Baseinfo", list}}));
    EXPECT_EQ(ranks->rankBaseInfo.size(), held) << describe(size);
  }
  sendBaseInfos(list);
  EXPECT_EQ(ranks->getBaseInfo("b"), list.at(5));
}

TEST_F(RankDataTest, FetchesABaseInfoOnlyWhenItIsNotHeld) {
  HeldRequests controller;
  Value::Items answers;
  const auto ask = [&](const char* openid) {
    ranks->getBaseInfo2(controller, openid, [&](const Value& info) { answers.push_back(info); });
  };
  ask("a");
  EXPECT_TRUE(answers.empty());
  // The base info comes by its own notification, and the reply only signals that it can be looked
  // up. It must therefore arrive before reply is called.
  sendBaseInfos(players("a"));
  controller.reply();
  // Now that "a" is held, this answers at once and sends nothing, which is why one request is
  // expected below.
  ask("a");
  EXPECT_EQ(controller.sent,
            Lines{std::to_string(zint::CS_GET_RANK_BASE_INFO_REQ) + R"( {Count: 1, openid: ["a"]})"});

  // A reply without a base info still answers the caller, with nothing.
  ask("unanswered");
  controller.reply();
  const Value::Items expected{ranks->getBaseInfo("a"), ranks->getBaseInfo("a"), {}};
  EXPECT_EQ(answers, expected);

  ask("late");
  // The request for "late" is still open when its RankData goes. Neither the held reply nor a
  // notification from the server may reach the destroyed object, so the answers stay at three.
  ranks.reset();
  controller.reply();
  server.notify(kEliteNtf, json(R"({"current_page": 1})"));
  EXPECT_EQ(answers, expected);
}

TEST_F(RankDataTest, WritesTheHeartCooldownAsTextIntoTheHeldBaseInfo) {
  // The time arrives as text and is written back as text. The neighbouring field "other" shows
  // that the record is changed in place rather than replaced.
  sendBaseInfo("a", "snsstatusunit", json(R"({"sendticketcd": {"cdtime": "1", "other": 2}})"));
  sendBaseInfos(players("b"));
  const Value held = ranks->getBaseInfo("a");
  // The value is above the 32-bit range, so a narrower type on the way would show up in the text.
  // The returned record is the held one, and the next check reads the change through it.
  EXPECT_EQ(ranks->updateSendHeartCD("a", 5'000'000'000), held);
  EXPECT_EQ(describe(held["snsstatusunit"]), R"({sendticketcd: {cdtime: "5000000000", other: 2}})");
  // "b" was sent without any status, so the nested records have to be created on the way.
  EXPECT_EQ(ranks->updateSendHeartCD("b", 60)["snsstatusunit"]["sendticketcd"]["cdtime"], "60");
  // An unknown player gets nothing back, and the call must not create a base info for them, as the
  // next check confirms.
  EXPECT_EQ(ranks->updateSendHeartCD("stranger", 60), Value());
  EXPECT_EQ(ranks->getBaseInfo("stranger"), Value());
}

// The search runs from the front and ends at the first empty place. Type 2 occurs twice and gives
// "first"; type 3 stands behind the null and is not found.
TEST_F(RankDataTest, FindsTheFirstAttributeOfATypeBeforeAGap) {
  const Value info = json(R"({"fattribute": {"value": [
      {"type": 1, "value": "one"}, {"type": 2, "value": "first"}, {"type": 2, "value": "second"},
      null, {"type": 3, "value": "behind the gap"}]}})");
  EXPECT_EQ(RankData::getAttribute(info, 2), "first");
  EXPECT_EQ(RankData::getAttribute(info, 3), Value());
  EXPECT_EQ(RankData::getAttribute(Value::record(), 1), Value());
}

TEST_F(RankDataTest, ReadsTheGameCenterMarkAtItsIndexFromZero) {
  const std::pair<Value, bool> cases[] = {{0, false}, {1, true},  {2, true},
                                          {3, true},  {4, false}, {{}, false}};
  for (const auto& [flag, marked] : cases) {
    // The other flags hold the opposite of the expected answer, so reading the place next to the
    // right one fails the case. The vector counts from zero, which puts the mark at list position
    // MD_GAMECENTER + 1.
    Value::Items flags(zint::MD_GAMECENTER + 2, marked ? 0 : 1);
    flags[zint::MD_GAMECENTER] = flag;
    const Value attributes = json(R"({"value": [{"type": {"const": "ATTR_STATUSMARK"}, "value": {}}]})");
    attributes["value"].at(1)["value"].set("flag", Value::list(flags));
    sendBaseInfo("a", "fattribute", attributes);
    EXPECT_EQ(ranks->getGameCenterStatus("a"), std::pair(marked, system.GetAuthType())) << describe(flag);
  }
  // An unknown player counts as unmarked, but the auth type is still given.
  EXPECT_EQ(ranks->getGameCenterStatus("stranger"), std::pair(false, system.GetAuthType()));
}

// A later code replaces an earlier one, both across notifications and within one: "b" goes from 2
// to 3 to 4. "a" is missing from the second record and keeps its 1, the stray 7 is passed over,
// and an unknown player reads as INFO_NOMARL.
TEST_F(RankDataTest, MergesMembershipCodes) {
  ranks->CS_VIP_INFO_NTF(
      json(R"({"UserVipInfoArray": [{"openid": "a", "vipInfo": 1}, {"openid": "b", "vipInfo": 2}]})"));
  ranks->CS_VIP_INFO_NTF(
      json(R"({"UserVipInfoArray": [{"openid": "b", "vipInfo": 3}, 7, {"openid": "b", "vipInfo": 4}]})"));
  ranks->CS_VIP_INFO_NTF(Value::record());
  EXPECT_EQ(ranks->getVipInfo("a"), 1);
  EXPECT_EQ(ranks->getVipInfo("b"), 4);
  EXPECT_EQ(ranks->getVipInfo("stranger"), zint::INFO_NOMARL);
}

TEST_F(RankDataTest, AnnouncesEveryLastPageWhateverElseIsHeld) {
  // A page is last when its number reaches or passes the total, so 3 of 2 is announced as well.
  // Sending 2 of 2 again announces again. If either number is absent there is no event; a missing
  // page is not read as 0 of 0.
  const std::tuple<Value, Value, bool> steps[] = {{2, 2, true}, {1, 2, false},  {2, 2, true},
                                                  {3, 2, true}, {2, {}, false}, {{}, 0, false}};
  for (const auto& [page, total, announced] : steps) {
    ranks->CS_RANK_LIST_NTF(stagePage(page, total, "a"));
    EXPECT_EQ(takeOutput(), announced ? Lines{"event ON_RANK_DATA_RECV_FINISH"} : Lines{})
        << describe(page) << " of " << describe(total);
  }
}

TEST_F(RankDataTest, WalksThePagesUpToTheLastReportedCount) {
  const Value fifth = stagePage(5, 5, "e");
  // The pages arrive out of order and with gaps. The walk goes by page number, skips the absent 2
  // and 4, and leaves out page 0, which gives "x", "cd", "e".
  for (const Value& page : {fifth, stagePage(3, 5, "cd"), stagePage(0, 5, "z"), stagePage(1, 5, "x")}) {
    ranks->CS_RANK_LIST_NTF(page);
  }
  EXPECT_EQ(walk(kStage), "xcde");
  EXPECT_EQ(ranks->getStageRankData("e"), fifth["RankScoredata"].at(1));

  const Value first = stagePage(1, 3, "abu");
  // Size is smaller than the list, so "u" is not walked.
  first.set("Size", 2);
  ranks->CS_RANK_LIST_NTF(first);
  EXPECT_EQ(walk(kStage), "abcd");
  // The total is now 3, so page 5 drops out of both the walk and the player search, yet it stays
  // held and can be read by its number.
  EXPECT_EQ(ranks->getStageRankData("e"), Value());
  EXPECT_EQ(ranks->getRankPage(kStage, 5), fifth);

  ranks->CS_RANK_LIST_NTF(stagePage(3, {}, "f"));
  EXPECT_EQ(walk(kStage), "abf") << "a page without a count must not bring back the fifth";

  // Raising the total brings page 5 back into the walk. With a total and a Size of INT64_MAX, the
  // walk must follow the pages and entries really held, as counting up to either number would not
  // end in useful time.
  const Value boastful = stagePage(INT64_MAX, INT64_MAX, "g");
  boastful.set("Size", INT64_MAX);
  ranks->CS_RANK_LIST_NTF(boastful);
  EXPECT_EQ(walk(kStage), "abfeg");
  // Each rank type has pages of its own.
  EXPECT_EQ(walk(kFamous), "");
}

TEST_F(RankDataTest, IgnoresAnEmptyNationalPage) {
  // The record names no rank type and no total, yet it is filed under kFamous and walked.
  const Value page = Value::record({{"Page", 1}, {"Size", 2}, {"RankScoredata", players("ab")}});
  ranks->CS_STAGE_GLOBALRANK_LIST_NTF(page);
  // A page with Size 0 is logged and dropped, so it does not wipe the page 1 already held.
  ranks->CS_STAGE_GLOBALRANK_LIST_NTF(json(R"({"Page": 1, "Size": 0})"));
  EXPECT_EQ(ranks->getRankPage(kFamous, 1), page);
  EXPECT_EQ(walk(kFamous), "ab");
  EXPECT_EQ(log.lines, Lines{"RankData:CS_STAGE_GLOBALRANK_LIST_NTF data.Size == 0"});
  EXPECT_EQ(takeOutput(), Lines{});
}

TEST_F(RankDataTest, GivesElitePagesTheCommonFieldNames) {
  const Value page = json(R"({"all_page_num": 3, "current_page": 2, "elite_stage_base_info": [
      {"openId": "a", "nick_name": "Ann", "head_Url": "x/100", "head_frame_id": 1, "card_frame_id": 2,
       "level": 3, "normal_stage_num": 4, "normal_star_num": 5, "elite_stage_num": 6, "elite_star_num": 7,
       "update_time": 8},
      "junk", {"openId": "b"}]})");
  const Value entry = page["elite_stage_base_info"].at(1);
  const Value expected = json(R"({"openid": "a", "nickname": "Ann", "portrait": "x/100", "headframeId": 1,
      "cardframeid": 2, "PlayerLevel": 3, "NormalMaxStage": 4, "NormalStarNum": 5, "EliteMaxStage": 6,
      "EliteStarNum": 7, "NormalUpdateTime": 8, "EliteUpdateTime": 8})");
  // Must run before the notification: the handler writes the common names into these same entries,
  // and the original names have to remain beside them. The one "update_time" fills both update
  // fields, and the portrait keeps its "/100" here.
  for (const auto& [name, value] : entry.fields()) expected.set(name, value);

  ranks->clear();  // The binding outlives a logout.
  // Page 4 of 4 comes first. The next record lowers the total to 3, so "z" must be missing from
  // the walk at the end.
  server.notify(
      kEliteNtf,
      json(R"({"all_page_num": 4, "current_page": 4, "elite_stage_base_info": [{"openId": "z"}]})"));
  server.notify(kEliteNtf, page);
  // A record without any fields must leave the held pages and the total alone.
  server.notify(kEliteNtf, Value::record());
  EXPECT_EQ(ranks->getRankPage(kElite, 2), page);
  EXPECT_EQ(entry.fields(), expected.fields());
  EXPECT_EQ(page["RankScoredata"], page["elite_stage_base_info"]);
  // Position 3 is "b", since "junk" keeps its place in the list. A level that was not sent becomes
  // 0 rather than nothing.
  EXPECT_EQ(page["RankScoredata"].at(3)["PlayerLevel"], 0);
  EXPECT_EQ(page["Page"], 2);
  EXPECT_EQ(page["TotalPage"], 3);
  // Size stays absent on elite pages, and the walk covers the whole list without it.
  EXPECT_EQ(page["Size"], Value());
  EXPECT_EQ(walk(kElite), "ab");
  EXPECT_EQ(takeOutput(), Lines{});
}

TEST_F(RankDataTest, LooksAtTheFirstSixPlayersOfAClassicResult) {
  // "b" is left out on purpose. Of "abcdefg" the first six are looked at and "b" has no base info,
  // which gives "acdef"; "g" is held but comes seventh.
  sendBaseInfos(players("acdefg"));
  sendResult(zint::NEWRANKTYPE_NORMAL, 2, "abcdefg");
  // A result of another rank type is logged but changes neither the medal nor the players.
  sendResult(kStage, 3, "g");
  const RecordList held = ranks->getClassicRankInfo();
  EXPECT_EQ(ranks->getMedalType(), 2);
  ASSERT_EQ(log.lines.size(), 2U);
  EXPECT_TRUE(log.lines[1].starts_with("RankData:CS_NEW_RANK_REWARD_NTF {MedelType: 3"));

  sendResult(zint::NEWRANKTYPE_NORMAL, 1, "ga");
  // Only the medal is reset, to -1; the players of the last result stay.
  ranks->resetMedalType();
  EXPECT_EQ(ranks->getMedalType(), -1);
  EXPECT_EQ(openidsOf(*ranks->getClassicRankInfo()), "ga");
  // A new result makes a new list, so a reader who still holds the earlier one sees it unchanged.
  EXPECT_EQ(openidsOf(*held), "acdef");
}

TEST_F(RankDataTest, SortsWeeklyPagesByType) {
  const Value lottery = json(R"({"Type": 0, "CurrentPage": 1})");
  const Value match = json(R"({"Type": 1, "CurrentPage": 2})");
  // Type 0 goes to the lottery pages and type 1 to the match pages, each filed under its
  // CurrentPage. Another type, a missing type or page, and a record of nothing are dropped.
  for (const Value& record : {lottery, match, json(R"({"Type": 2, "CurrentPage": 3})"),
                              json(R"({"CurrentPage": 4})"), json(R"({"Type": 1})"), Value()}) {
    ranks->CS_WEEK_GLOBAL_RANK_NTF(record);
  }
  EXPECT_EQ(*ranks->getWeekLotteryGlobalRankInfo(), (RecordMap::element_type{{1, lottery}}));
  EXPECT_EQ(*ranks->getWeekGlobalRankInfo(), (RecordMap::element_type{{2, match}}));
}

TEST_F(RankDataTest, CountsTheCurrentMonthAfterThePastOnesAndFallsBackOnItsDress) {
  // The current month always counts, so the amount is 1 before any past month is known and 3 + 1 =
  // 4 below.
  EXPECT_EQ(ranks->getRankAmount(), 1);
  ranks->CS_ACT_STAGE_GET_ACT_STAGE_LIST_NTF(
      json(R"({"ActStageInfo": {"AvatarDress": "now", "AvatarExtDress": "NOW"}})"));
  ranks->CS_ACTSTAGE_MONTHDATA_NTF(json(R"({"ActStageData": [
      {"PassNum": 19, "AvatarDress": "a"}, {"PassNum": 20, "AvatarExtDress": "B"},
      {"PassNum": 21, "AvatarDress": "c", "AvatarExtDress": "C"}]})"));
  EXPECT_EQ(ranks->getRankAmount(), 4);
  // Months count from 1, and 20 passed stages are enough: 19 fails, 20 and 21 succeed. Each dress
  // falls back by itself, so month 1 has its own "a" but the current "NOW". Months 0 and 4 are not
  // among the past ones and use the current dresses.
  const std::tuple<int, bool, Value, Value> months[] = {{0, false, "now", "NOW"},
                                                        {1, false, "a", "NOW"},
                                                        {2, true, "now", "B"},
                                                        {3, true, "c", "C"},
                                                        {4, false, "now", "NOW"}};
  for (const auto& [month, allPassed, dress, extra] : months) {
    SCOPED_TRACE(month);
    EXPECT_EQ(ranks->isActMonthAllPass(month), allPassed);
    EXPECT_EQ(ranks->getActAvatarDressData(month), dress);
    EXPECT_EQ(ranks->getExtraActAvatarDressData(month), extra);
  }

  ranks->CS_ACT_STAGE_ACT_STAGE_CHANGED_NTF(json(R"({"ActStageInfo": {"AvatarDress": "changed"}})"));
  // An empty change keeps the current month, whereas empty month data drops the past months. The
  // dresses already gathered from those months remain, so month 3 still gives "c".
  ranks->CS_ACT_STAGE_ACT_STAGE_CHANGED_NTF(Value::record());
  ranks->CS_ACTSTAGE_MONTHDATA_NTF(Value::record());
  EXPECT_EQ(ranks->getRankAmount(), 1);
  EXPECT_EQ(ranks->getActFinishMonthData(3), Value());
  EXPECT_EQ(ranks->getActAvatarDressData(3), "c");
  EXPECT_EQ(ranks->getActAvatarDressData(4), "changed");
}

TEST_F(RankDataTest, GivesAnUnlistedRankTheRewardOfTheLastListedOne) {
  // The fallback belongs to the highest rank id, not to the last pair sent: rank 50 gets the 30 of
  // rank 3. For a repeated id the later pair wins. A negative id can be asked for directly but
  // does not serve as the fallback.
  const std::tuple<const char*, int, std::optional<std::int64_t>> cases[] = {
      {"[[3, 30], [1, 10], [2, 99]]", 2, 99},
      {"[[3, 30], [1, 10], [2, 99]]", 50, 30},
      {"[[1, 10], [1, 11]]", 1, 11},
      {R"([["x", 1], [0, 5]])", 3, 5},
      {"[[-1, 7]]", -1, 7},
      {"[[-1, 7]]", 1, {}},
      {"[]", -1, {}}};
  for (const auto& [pairs, rank, reward] : cases) {
    const Value list = Value::list();
    for (const Value& pair : json(pairs).items()) {
      list.append(Value::record({{"RankId", pair.at(1)}, {"RewardId", pair.at(2)}}));
    }
    // Each notification replaces the whole table, so no case sees the pairs of the one before.
    ranks->CS_ACTSTAGE_CLOSEREWARD_NTF(Value::record({{"ActStageCloseReward", list}}));
    EXPECT_EQ(ranks->getActRewardIdByRank(rank), reward) << pairs << ' ' << rank;
  }
}

TEST_F(RankDataTest, MovesTheOwnStageScoreUpPastLowerScoresOnly) {
  using Scores = std::vector<std::pair<const char*, int>>;
  const Scores third{{"a", 300}, {"b", 200}, {"me", 100}};
  const Scores absent{{"a", 300}, {"b", 200}};
  // Equal scores are not passed: 300 puts "me" behind "a" but ahead of "b". A player who is absent
  // is inserted and counts as raised even when last with 0. A score of 100 or 90 against a held
  // 100 changes nothing and clears the mark left by the case before.
  const std::tuple<Scores, int, Scores, bool> cases[] = {
      {third, 150, {{"a", 300}, {"b", 200}, {"me", 150}}, true},
      {third, 250, {{"a", 300}, {"me", 250}, {"b", 200}}, true},
      {third, 300, {{"a", 300}, {"me", 300}, {"b", 200}}, true},
      {third, 100, third, false},
      {absent, 301, {{"me", 301}, {"a", 300}, {"b", 200}}, true},
      {absent, 0, {{"a", 300}, {"b", 200}, {"me", 0}}, true},
      {third, 90, third, false},
      {{}, 5, {{"me", 5}}, true}};
  const auto ranked = [](const Scores& scores) {
    Value list = Value::list();
    for (const auto& [openid, score] : scores) {
      // The rank is the position from 1, so comparing with a freshly ranked list also checks that
      // everyone who moved was renumbered.
      list.append(Value::record({{"openid", openid}, {"rank", list.size() + 1}, {"Score", score}}));
    }
    return list;
  };
  for (const auto& [before, score, after, raised] : cases) {
    const Value list = ranked(before);
    ranks->addStageRank(7, list);
    EXPECT_TRUE(ranks->hasStageRank(7));
    EXPECT_EQ(ranks->is_self_in_stagerank(7), before == third);
    ranks->updateLocalStageRank(7, score);
    // addStageRank keeps the list it is given and the update works in place, so the change is read
    // from the test's own handle.
    EXPECT_EQ(describe(list), describe(ranked(after)));
    EXPECT_EQ(ranks->is_stage_rankup(), raised) << score;
  }
  // The text "7" is a different key from the number 7. Without a list for it the update creates
  // none, but it does clear the mark that the last case had set.
  ranks->updateLocalStageRank("7", 999);
  EXPECT_FALSE(ranks->is_stage_rankup());
  EXPECT_FALSE(ranks->hasStageRank("7"));
}

TEST_F(RankDataTest, ForgetsAllButTheActivityRankOnLogoutAndLeavesReadersTheirLists) {
  ranks->actRankInfo = json(R"([{"szOpenid": "a"}, {"szOpenid": "me"}, {"szOpenid": "me"}])");
  sendBaseInfos(players("a"));
  sendResult(zint::NEWRANKTYPE_NORMAL, 2, "a");
  ranks->CS_RANK_LIST_NTF(stagePage(1, 1, "a"));
  ranks->CS_VIP_INFO_NTF(json(R"({"UserVipInfoArray": [{"openid": "a", "vipInfo": 9}]})"));
  ranks->CS_WEEK_GLOBAL_RANK_NTF(json(R"({"Type": 0, "CurrentPage": 1})"));
  ranks->CS_WEEK_GLOBAL_RANK_NTF(json(R"({"Type": 1, "CurrentPage": 1})"));
  ranks->CS_ACTSTAGE_MONTHDATA_NTF(json(R"({"ActStageData": [{"AvatarDress": 1, "AvatarExtDress": 2}]})"));
  ranks->CS_ACTSTAGE_CLOSEREWARD_NTF(json(R"({"ActStageCloseReward": [{"RankId": 1, "RewardId": 1}]})"));
  ranks->addStageRank(1, Value::list());
  // Sets the rank-up mark, so that finding it cleared after the logout proves something.
  ranks->updateLocalStageRank(1, 10);
  const RecordList classic = ranks->getClassicRankInfo();
  const RecordMap weekly = ranks->getWeekGlobalRankInfo();

  ranks->clear();
  EXPECT_EQ(ranks->getBaseInfo("a"), Value());
  EXPECT_EQ(ranks->getMedalType(), -1);
  EXPECT_TRUE(ranks->getClassicRankInfo()->empty());
  EXPECT_EQ(ranks->getRankPage(kStage, 1), Value());
  EXPECT_EQ(ranks->getVipInfo("a"), zint::INFO_NOMARL);
  EXPECT_TRUE(ranks->getWeekLotteryGlobalRankInfo()->empty());
  EXPECT_TRUE(ranks->getWeekGlobalRankInfo()->empty());
  EXPECT_EQ(ranks->getActFinishMonthNum(), 0);
  EXPECT_EQ(ranks->getActAvatarDressData(1), Value());
  EXPECT_EQ(ranks->getExtraActAvatarDressData(1), Value());
  EXPECT_EQ(ranks->getActMaxRankReward(), std::nullopt);
  EXPECT_FALSE(ranks->hasStageRank(1));
  EXPECT_FALSE(ranks->is_stage_rankup());

  // Logout gives RankData new containers instead of emptying the old ones, so lists handed out
  // earlier keep their entries.
  EXPECT_EQ(classic->size(), 1U);
  EXPECT_EQ(weekly->size(), 1U);
  EXPECT_EQ(ranks->getActRankCount(), 3);
  // Positions count from 1, and the first of the two "me" entries is the one found.
  EXPECT_EQ(ranks->getSelfActRankIndex(), 2);
  EXPECT_EQ(ranks->getActRankInfo(1)["szOpenid"], "a");
}

TEST_F(RankDataTest, SurvivesALogoutFromAListenerOrFromAWalk) {
  ranks->CS_RANK_LIST_NTF(stagePage(1, 2, "ab"));
  ranks->CS_RANK_LIST_NTF(stagePage(2, 2, "c"));
  Value::Items visited;
  ranks->forEachRankItem(kStage, [&](const Value& entry) {
    // The walk must not depend on the stored pages once it has begun: after a logout on the first
    // entry it still visits "b" and the second page.
    ranks->clear();
    visited.push_back(entry);
  });
  EXPECT_EQ(openidsOf(visited), "abc");

  Value::Items seen;
  for (const char* event : {"ON_HEAD_FRAME_CHANGED", "ON_RANK_DATA_RECV_FINISH"}) {
    events.registerEvent(event, this, [&](const Value& args) {
      EXPECT_EQ(describe(args), "{}");
      // Each event must come after its data is stored, because the listener reads it at once and
      // then clears everything.
      seen.insert(seen.end(), {ranks->getBaseInfo("me")["portrait"], ranks->getRankPage(kStage, 1)["Size"]});
      ranks->clear();
    });
  }
  sendBaseInfos(json(R"([{"openid": "me", "portrait": "x/100"}, {"openid": "me", "portrait": "y"}])"));
  ranks->CS_RANK_LIST_NTF(stagePage(1, 1, "ab"));
  // Two values for each event. The base infos give "x" and then "y" with no page held; the second
  // is still handled although the first event cleared the store. The rank page then finds no
  // portrait and a Size of 2.
  EXPECT_EQ(seen, (Value::Items{"x", {}, "y", {}, {}, 2}));
  EXPECT_EQ(walk(kStage), "");
}

}  // namespace
}  // namespace app::data
