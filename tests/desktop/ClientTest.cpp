/// The real program, run in a temporary folder.
#include <chrono>

#include <gmock/gmock.h>

#include "app/lookup/Goods.h"
#include "app/lookup/MissionRewards.h"
#include "app/lookup/Quests.h"
#include "tests/desktop/Sandbox.h"

namespace desktop::test {
namespace {

using namespace testing;
namespace lookup = app::lookup;

/// Friday, 15 January 2027, 08:00 UTC.
const std::string kNow = " --now 1800000000";

// Every line gets its line break, the last one too, so text appended to the result starts a line
// of its own and keeps the line numbers in messages predictable.
std::string feedOf(const Lines& lines) {
  std::string feed;
  for (const std::string& line : lines) feed += line + '\n';
  return feed;
}

// Returns the session as text, so that a test can send it through standard input and add to it.
// The logout test appends its event directly, which needs the session file to end with a line
// break.
std::string exampleSession() {
  std::ostringstream feed;
  feed << std::ifstream(EXAMPLES "/session.jsonl").rdbuf();
  return feed.str();
}

// Takes the first entry at the address. An address with no entry throws, so a mistyped one fails
// the test here instead of producing an expected line without a name.
std::string nameAt(const lookup::GoodsAddress& address) {
  const auto entries = lookup::goodsByAddress(address);
  if (entries.empty()) throw std::logic_error("not in the catalogue");
  return std::string(entries.front()->GoodsName);
}

TEST(Client, StartsIntoTheUpdateOrWithTheMarkerFileIntoTheEditor) {
  const Sandbox folder;
  const Outcome normal = folder.run("");
  EXPECT_EQ(normal.status, 0);
  EXPECT_THAT(normal.output, ElementsAre("stage Update"));
  EXPECT_THAT(normal.errors, IsEmpty());

  // The marker is empty: its presence alone moves the first stage from Update to PuzzleGame. The
  // same folder serves all three runs, so the marker still holds for the one that plays the feed.
  folder.write("Documents/StartGameSetting.txt", "");
  const Outcome editor = folder.run("");
  EXPECT_EQ(editor.status, 0);
  EXPECT_THAT(editor.output, ElementsAre("stage PuzzleGame"));
  EXPECT_THAT(folder.run("--feed -", exampleSession()).output,
              Contains("event PlayerData.AccountAttributeNtf"));
}

TEST(Client, PlaysTheExampleSession) {
  // The clock is set by hand because the expected output contains times relative to it, such as
  // "in 3600 s".
  const Outcome outcome = Sandbox().run("--feed " + shellWord(EXAMPLES "/session.jsonl") + kNow);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.errors, IsEmpty());

  // The expected names and rewards are looked up in the same tables that the client uses, so a
  // change to the data alone does not break the test. The at(0) calls throw if a list is empty.
  const lookup::Quest& quest = *lookup::questById(1);
  const auto& step = *lookup::elementsOfQuest(quest).at(0);
  const lookup::RewardItem reward = lookup::missionRewardItems(step.QuestRewardId).at(0);
  const Lines expected = {
      "stage Update",
      "event PlayerData.AccountAttributeNtf",
      "cancel all",
      "cancel 7 Corvak7",
      "reminder 7 Corvak7 43200 今天的签到奖励还没领哦",
      "event Push.TutorialCorvak",
      "  account: store score 1200, lottery tickets 2, member",
      "  weekly match: tickets 4, stars 57",
      // Item 102 as the first attachment stands for puzzle tool 2.
      "  system mail 901: " + nameAt({0, 24, 2}) + ", " + nameAt({0, 8, 0}),
      "  friend mails: 1, the first from 小雨",
      "  pet 1: " + nameAt({lookup::GOODS_TYPE_PET, 2, 0}),
      "  pet 2: " + nameAt({lookup::GOODS_TYPE_PET, 147, 0}) + " (equipped)",
      "  quest 1: " + lookup::questDescription(quest, step.FinishCondition) +
          "; reward: " + nameAt({reward.Type, reward.SubType, reward.ID}) + " x" + std::to_string(reward.Num),
      "  pending Week: in 3600 s",
  };
  // Each line is looked for by itself, so neither the order of the output nor further lines matter
  // here.
  for (const std::string& line : expected) EXPECT_THAT(outcome.output, Contains(line));
  // The leaderboard's number is left open, but the pattern must match the whole line, so exactly
  // these two names in this order are accepted.
  EXPECT_THAT(outcome.output, Contains(MatchesRegex("  leaderboard [0-9]+: 小雨, 阿乐")));
  // A name that the tables lack is shown as "(unknown goods)" or "(unknown quest)", so this
  // catches a failed lookup on any line.
  EXPECT_THAT(outcome.output, Each(Not(HasSubstr("unknown"))));
}

TEST(Client, ALogoutEmptiesThePlayersState) {
  const Outcome outcome = Sandbox().run(
      "--feed -" + kNow, exampleSession() + R"({"event": "rpc_service", "args": {"cmd": "on_logout"}})");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.output, Contains(StartsWith("  account: store score 0,")));
  // The alternation has two halves: an indented line that starts with one of the listed words, or
  // "rpc_service" anywhere. The second half requires that the logout event itself is not printed
  // either.
  EXPECT_THAT(outcome.output,
              Each(Not(ContainsRegex("^  (system mail|friend|pet|quest|leaderboard)|rpc_service"))));
}

TEST(Client, ReportsEachBadLineAndPlaysTheRest) {
  // Each case pairs a bad line with a part of its message. The one with an embedded NUL needs its
  // length spelled out: 11 bytes of valid JSON, the NUL and the x make 13, and without the count
  // the string would end at the NUL and be a good line.
  const std::pair<std::string, const char*> cases[] = {
      {"hello", "not JSON"},
      {R"({"wait": 1} {"wait": 1})", "not JSON"},
      {std::string("{\"wait\": 1}\0x", 13), "not JSON"},
      {"{\"event\": \"\xFF\"}", "not JSON"},
      {std::string(200'000, '['), "nested too deeply"},
      {"[]", "expected an object"},
      {R"({"record": {}})", "expected an object"},
      {R"({"notify": "CS_NO_SUCH_NTF"})", "unknown notification CS_NO_SUCH_NTF"},
      {R"({"notify": "CS_MAIL_TYPE_SYSTEM"})", "unknown notification"},
      {R"({"notify": "vantro.NoSuchNtf"})", "unknown notification"},
      {R"({"notify": 5})", "takes a name"},
      {R"({"notify": "CS_KIWAVIP_NTF", "record": [1]})", "must be an object"},
      {R"({"notify": "CS_KIWAVIP_NTF", "recrod": {}})", "recrod"},
      {R"({"notify": "CS_KIWAVIP_NTF", "record": {"a": {"const": "NO_SUCH"}}})", "unknown constant NO_SUCH"},
      {R"({"hook": "two\nlines"})", R"(unknown hook two\nlines)"},
      {R"({"hook": "run", "wait": 1})", "does not go with"},
      {R"({"wait": -1})", "takes seconds"},
      {R"({"wait": "1"})", "takes seconds"},
      {R"({"wait": 1e300})", "takes seconds"},
  };
  // A byte order mark, CRLF, blank lines and a last line without a break are all fine.
  std::string feed = "\xEF\xBB\xBF{\"hook\": \"run1\"}\r\n \r\n";
  std::vector<Matcher<std::string>> errors;
  for (const auto& [line, fault] : cases) {
    feed += line + '\n';
    errors.push_back(
        AllOf(StartsWith("my feed:" + std::to_string(errors.size() + 3) + ": "), HasSubstr(fault)));
  }
  const Sandbox folder;
  folder.write("my feed", feed + kOpenWindow);

  const Outcome outcome = folder.run("--feed 'my feed'" + kNow);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, ElementsAreArray(errors));
  // Exactly one window, because a bad case also names the hook "run" together with a wait. If that
  // line were carried out in part, a second window would appear.
  EXPECT_THAT(outcome.output, Contains(kWindow).Times(1));
}

TEST(Client, SkipsALineThatIsTooLongAndPlaysTheRest) {
  // 64 * 2^20 = 67108864 bytes, the figure in the expected messages. The line break does not count
  // towards it.
  const std::size_t most = std::size_t{64} << 20;
  const std::string wait = R"({"wait": 0})";
  const std::string longest = wait + std::string(most - wait.size(), ' ');
  const Sandbox folder;
  folder.write("feed", longest + "\n" + longest + " \n" + kOpenWindow + '\n' + longest + ' ');
  const Outcome outcome = folder.run("--feed feed" + kNow);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors,
              ElementsAre("feed:2: longer than 67108864 bytes", "feed:4: longer than 67108864 bytes"));
  EXPECT_THAT(outcome.output, Contains(kWindow));
}

TEST(Client, QuotesOnlyTheBeginningOfALongName) {
  const std::string name(std::size_t{10} << 20, 'n');
  const Lines feed = {
      R"({"hook": ")" + name + R"("})",
      R"({"notify": ")" + name + R"("})",
      R"({"event": ")" + name + R"("})",
      R"({"wait": 1, ")" + name + R"(": 1})",
      R"({"notify": "CS_KIWAVIP_NTF", "record": {"a": {"const": ")" + name + R"("}}})",
  };
  // Each of these characters takes three bytes in UTF-8. A cut at 64 bytes would split the 22nd,
  // so the message must stop after 21 whole characters, which is 21 * 3 = 63 bytes.
  std::string wide;
  for (int i = 0; i < 100; ++i) wide += "名";
  const Outcome outcome = Sandbox().run("--feed -", feedOf(feed) + R"({"hook": ")" + wide + R"("})");
  const auto length = [](const std::string& line) { return line.size(); };
  // The last message belongs to the wide name and is checked separately below. The others must
  // stay short although each name has 10 MiB.
  EXPECT_THAT(Lines(outcome.errors.begin(), outcome.errors.end() - 1),
              AllOf(SizeIs(feed.size()),
                    Each(AllOf(HasSubstr(std::string(64, 'n') + "..."), ResultOf(length, Lt(2000))))));
  EXPECT_EQ(outcome.errors.back(), "-:6: unknown hook " + wide.substr(0, 63) + "...");
}

TEST(Client, NamesAnEventThatNothingListensFor) {
  // The line is well formed and only the event's name is wrong, yet it counts as a bad line and
  // gives status 1. The run below differs in that one letter.
  const Outcome misspelt =
      Sandbox().run("--feed -", R"({"event": "rpc_servise", "args": {"cmd": "on_logout"}})");
  EXPECT_EQ(misspelt.status, 1);
  EXPECT_THAT(misspelt.errors, ElementsAre(R"(-:1: nothing listens for event "rpc_servise")"));

  const Outcome heard =
      Sandbox().run("--feed -", R"({"event": "rpc_service", "args": {"cmd": "on_logout"}})");
  EXPECT_EQ(heard.status, 0);
  EXPECT_THAT(heard.errors, IsEmpty());
}

TEST(Client, ExplainsItselfAndRefusesWhatItCannotUse) {
  const Sandbox folder;
  const Outcome help = folder.run("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* word : {"--feed", "--now", "--debug", "--verbose", "notify", "BUG_TRACKER_URL"}) {
    EXPECT_THAT(help.output, Contains(HasSubstr(word)));
  }

  const std::pair<const char*, const char*> cases[] = {
      {"--feed missing", "missing: "}, {"--feed .", ".: "},   {"--feed", "--feed"},
      {"--now soon", "--now"},         {"--now=-1", "--now"}, {"--fast", "--fast"}};
  for (const auto& [arguments, named] : cases) {
    const Outcome outcome = folder.run(arguments);
    // The status must be a deliberate refusal: -1 and values from 128 up are how a process ended
    // by a signal shows, and 99 is what the sandbox makes the sanitizers return.
    EXPECT_THAT(outcome.status, AllOf(Gt(0), Lt(128), Ne(99))) << arguments;
    EXPECT_THAT(outcome.errors, Contains(HasSubstr(named))) << arguments;
  }
}

TEST(Client, ShowsDebugNoticesOnlyWithDebugAndEachOnOneLine) {
  // In the raw string, \n is a JSON escape, so the description really contains a line break. The
  // client must print it escaped, or "stage b" would pass for a line of its own.
  const std::string feed = R"({"notify": "CS_DEBUG_BOX_NTF", "record": {"Description": "a\nstage b"}})";
  const Sandbox folder;
  EXPECT_THAT(folder.run("--feed -", feed).output, Each(Not(StartsWith("notice"))));
  EXPECT_THAT(folder.run("--feed - --debug", feed).output, Contains(R"(notice 后台弹窗！=。=: a\nstage b)"));
}

TEST(Client, CopiesTheLogWhenVerboseAndRunsWithoutAPlaceForIt) {
  const Sandbox folder;
  const Outcome outcome = folder.run("--feed - --verbose" + kNow, exampleSession());
  EXPECT_THAT(outcome.errors, Contains("MailData:CS_MAIL_LIST_NTF"));
  // The copy on the error stream and the log file must agree line for line, in the same order.
  EXPECT_EQ(outcome.errors, linesOf(folder.read("Documents/client.log")));

  const Sandbox blocked;
  // A file where the folder belongs makes it impossible to create the log. The output must equal
  // that of the verbose run, which also shows that --verbose adds nothing to standard output.
  blocked.write("Documents", "a file, not a folder");
  EXPECT_EQ(blocked.run("--feed -" + kNow, exampleSession()).output, outcome.output);
}

TEST(Client, AWaitMovesASetClockWithoutSleeping) {
  const std::string reminder =
      R"({"notify": "CS_CORVAK_CONFIG_NTF", "record": {"WeekFlag": 1, "WeekSecond": 90000}})";
  const Sandbox folder;
  // 89998.5 + 0.5 = 89999 seconds pass, leaving 1 of the 90000. If the fractions were dropped from
  // each wait, 2 would be left.
  EXPECT_THAT(
      folder.run("--feed -" + kNow, feedOf({reminder, R"({"wait": 89998.5})", R"({"wait": 0.5})"})).output,
      Contains("  pending Week: in 1 s"));
  // A reminder is gone at the very second it falls due, not one later.
  EXPECT_THAT(folder.run("--feed -" + kNow, feedOf({reminder, R"({"wait": 90000})"})).output,
              Each(Not(HasSubstr("pending"))));
}

TEST(Client, OnTheRealClockWaitsFollowOneAnother) {
  const auto start = std::chrono::steady_clock::now();
  const Outcome outcome =
      Sandbox().run("--feed -", feedOf({R"({"wait": 0.2})", kOpenWindow, R"({"wait": 0.2})"}));
  // Two waits of 0.2 s take at least 400 ms when they run one after the other, and about 200 ms if
  // they overlapped. There is no upper bound, so a slow machine does not fail the test.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
  EXPECT_THAT(outcome.output, Contains(kWindow));
}

TEST(Client, ReportsAStateThatTheTablesCannotName) {
  // The large numbers are 2^32 + 2 and 2^32 + 1. Cut to 32 bits they would become pet type 2 and
  // quest 1, which the tables do know, and a wrong name would appear. Mail 1 carries broken JSON
  // and must not keep mail 2 from being shown.
  const Outcome outcome = Sandbox().run(
      "--feed -",
      feedOf(
          {R"({"notify": "CS_PET_LIST_NTF", "record": {"CurPage": 0, "CurCount": 1, "PetList": [{"PetID": 1, "PetType": 4294967298}]}})",
           R"({"notify": "CS_NEW_QUEST_INFO_LIST_NTF", "record": {"NewQuestInfoList": [{"QuestId": 4294967297}]}})",
           R"({"notify": "CS_MAIL_LIST_NTF", "record": {"mailType": {"const": "CS_MAIL_TYPE_SYSTEM"}, "Count": 2, "CSMailListInfo": [)"
           R"({"mailId": 1, "customData": "{"}, {"mailId": 2, "customData": "{\"mailuserdataunion\": {\"MailAccessoryElem\": [{}]}}"}]}})"}));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.output, IsSupersetOf({"  pet 1: (unknown goods)", "  quest 4294967297: (unknown quest)",
                                            "  system mail 2: (unknown goods)"}));
}

}  // namespace
}  // namespace desktop::test
