/*
 * Tests the bug report and the fragment window of the debug hooks on a fake platform. A report
 * sends two pictures together, then the ticket, then the log, and ends with a notice. The bridge
 * holds these requests, and a test answers them by their index in the order of sending, then plays
 * frames so that the report can move on. Other tests end the hooks in the middle of a report, or
 * take rows out of the goods tables.
 */
#include <algorithm>
#include <deque>
#include <set>

#include <gmock/gmock.h>

#include "app/DebugRunHooks.h"
#include "desktop/Catalogue.h"
#include "tests/support/TestPlatform.h"

namespace app::test {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Form = std::map<std::string, Value>;

constexpr const char* kTemplate = "/packaged/AutoVorp/auto_vorp_bug_template.txt";
constexpr const char* kLog = "/logs/2021-10-26-log.txt";
// The ticket's number is read from data.Bug.id, and 77 must come back as the entry_id of the log's
// upload.
constexpr const char* kTicket = R"({"data": {"Bug": {"id": 77}}})";

/// Keeps each request until the test answers it.
struct HeldBridge : platform::MsgBridge {
  void dispatch(int code, platform::WebRequest request) override {
    EXPECT_EQ(code, 121);
    requests.push_back(std::move(request));
  }
  std::optional<Value> decodeJson(const std::string& text) const override {
    return desktop::tryParseJson(text);
  }

  // A deque, because an answer may send a new request while the callback of an earlier one is
  // running. push_back() on a deque leaves references to its elements valid, which a vector would
  // not.
  std::deque<platform::WebRequest> requests;
};

// The real catalogue with chosen rows missing. An id of 0 takes nothing away and names no big
// reward, as the fragments' ids start at 2344.
struct GoodsWithGaps : desktop::Catalogue {
  const exported_data::GoodsInfoRow* GetGoodsInfoBySubType(int id) const override {
    return withoutGoods.contains(id) ? nullptr : Catalogue::GetGoodsInfoBySubType(id);
  }
  const exported_data::BagInfoConfigRow* getBagInfo(int id) const override {
    return id == withoutBagRow ? nullptr : Catalogue::getBagInfo(id);
  }
  int getBigRewardItemId() const override { return bigReward; }

  std::set<int> withoutGoods;
  int withoutBagRow = 0;
  int bigReward = 0;
};

// The hooks with everything they work on, and the short cuts by which a test plays the tracker's
// part.
struct Developer : TestPlatform {
  // Passes on what the callback returns, which is itself under test. at() throws if that request
  // was never sent.
  bool answer(std::size_t request, const std::string& text, bool success = true) {
    return bridge.requests.at(request).callback({success, text});
  }

  // A report moves on through polls on the scheduler, so frames are played after an answer before
  // its effect is checked.
  void playFrames() {
    for (int frame = 0; frame < 50; ++frame) scheduler.tick();
  }

  // A reference, so a test can take out a field it has checked and compare the rest as a whole.
  Form& form(std::size_t request) { return bridge.requests.at(request).format_data_map; }

  /// Afterwards request 2 is the ticket.
  void reportUpToTheTicket() {
    hooks->testReqCreateBug();
    // A failed picture is finished as well, so two failures still lead to a ticket, only without
    // pictures.
    answer(0, "", false);
    answer(1, "", false);
    playFrames();
  }

  HeldBridge bridge;
  GoodsWithGaps goods;
  // Declared last and so destroyed first, while the bridge and the goods still exist. It is a
  // pointer so that a test can end or replace the hooks early.
  std::unique_ptr<DebugRunHooks> hooks = std::make_unique<DebugRunHooks>(
      platform, bridge, goods,
      BugTrackerSettings{"https://tracker.test", "robot", "hush", "20260001", "ann"});
};

// The table is shared because an upload's callback writes its result there after uploadImage() has
// returned.
UploadStateTable tableOf(UploadStateTable::element_type uploads) {
  return std::make_shared<UploadStateTable::element_type>(std::move(uploads));
}

TEST(DebugRunHooks, EachPhaseOfAReportWaitsForTheOneBefore) {
  const TimeZone zone("CST-8");
  Developer d;
  d.files.texts[kTemplate] = "$$phone_model$$|$$picture_url_list$$";
  d.clock.advance(17 * 3600 + 5 * 60 + 7);  // From 16:00:00 to 09:05:07.
  const auto& requests = d.bridge.requests;

  d.hooks->testReqCreateBug();
  ASSERT_EQ(requests.size(), 2);
  const auto picture = [](const char* path) {
    return Form{{"workspace_id", "20260001"}, {"image_src_path", path}};
  };
  // The pictures may be sent in either order, so neither request is tied to a path.
  EXPECT_THAT((std::vector{d.form(0), d.form(1)}),
              testing::UnorderedElementsAre(picture("/packaged/screen_shot_image_22-30-54.png"),
                                            picture("/packaged/screen_shot_image_22-28-42.png")));
  // The second request is answered first, and this one answer must not bring the ticket.
  d.answer(1, R"({"data": {"html_code": "<b>"}})");
  d.playFrames();
  ASSERT_EQ(requests.size(), 2);

  // The title keeps the starting time; the facts are those of the moment when the pictures are in.
  d.clock.advance(4000);
  d.system.deviceName = "Phone 2";
  d.answer(0, R"({"data": {"html_code": "<a>"}})");
  d.playFrames();
  ASSERT_EQ(requests.size(), 3);
  // Nothing polls while the ticket is under way; its own callback takes the report further.
  EXPECT_TRUE(d.scheduler.isIdle());
  // Which picture got which markup depends on the order of sending, so both orders are right. The
  // field is then erased to compare the others exactly.
  EXPECT_THAT(d.form(2)["description"], AnyOf(Value("Phone 2|<a>\n<b>\n"), Value("Phone 2|<b>\n<a>\n")));
  d.form(2).erase("description");
  EXPECT_EQ(d.form(2), (Form{{"workspace_id", "20260001"},
                             {"title", "Auto-Vorp-BUG_9-5-7"},
                             {"reporter", "ann"},
                             {"current_owner", "ann"}}));

  d.answer(2, kTicket);
  d.playFrames();
  ASSERT_EQ(requests.size(), 4);
  // The ticket's id stays the number 77 and does not become a text.
  EXPECT_EQ(d.form(3),
            (Form{{"workspace_id", "20260001"}, {"type", "bug"}, {"entry_id", 77}, {"file_src_path", kLog}}));
  EXPECT_THAT(d.screens.notices, IsEmpty());

  d.answer(3, R"({"status": 0, "echo": "hush"})");
  d.playFrames();
  EXPECT_THAT(d.screens.notices, ElementsAre("提示: BUG单创建成功"));
  // The tracker's answer repeats the password, and the log must show it as "***".
  EXPECT_THAT(d.log.lines, ElementsAre("[info] " + std::string(27, '@') + R"( {echo: "***", status: 0})"));
  EXPECT_TRUE(d.scheduler.isIdle());

  const Lines paths = {"/files/upload_image", "/files/upload_image", "/bugs", "/files/upload_attachment"};
  for (std::size_t i = 0; i < paths.size(); ++i) {
    EXPECT_EQ(requests[i].url, "https://tracker.test" + paths[i]);
    EXPECT_EQ(requests[i].headers,
              (decltype(requests[i].headers){{"username", "robot"}, {"password", "hush"}}));
    // The three uploads carry params and an unnamed element, while the ticket is a plain form.
    EXPECT_EQ(requests[i].params.has_value(), paths[i] != "/bugs");
    EXPECT_EQ(requests[i].unnamedElement.has_value(), paths[i] != "/bugs");
  }
}

TEST(DebugRunHooks, FillsTheTemplateOnePlaceholderAfterAnother) {
  // Only "a" may show up in a description: "b" failed, "c" is still under way and "d" is a log.
  const auto uploads = tableOf({{"a", {kAttachmentType::PICTURE, kStateType::SUCCESS, "<a $$os$$>"}},
                                {"b", {kAttachmentType::PICTURE, kStateType::FAIL, "<b>"}},
                                {"c", {kAttachmentType::PICTURE, kStateType::UPLOADING, "<c>"}},
                                {"d", {kAttachmentType::LOG, kStateType::SUCCESS, "<d>"}}});
  // The fourth case shows the order. A device name of "$$os$$ $$phone_model$$ $$game_version$$"
  // keeps its first two placeholders, since os was filled in before it and its own is not searched
  // again, while the version comes later and is replaced. The second case shows that the pictures,
  // too, go in after os. The third shows that %s, $& and $1 in a value are plain text.
  const struct {
    const char *text, *device, *filled;
  } cases[] = {
      {"$$openid$$ $$platform$$ $$network_environment$$ $$os$$ $$phone_model$$ $$game_version$$", "P",
       "me testbed wifi TestOS P 1.2.3"},
      {"$$picture_url_list$$$$picture_url_list$$", "", "<a $$os$$>\n<a $$os$$>\n"},
      {"$$phone_model$$/$$phone_model$$", "%s%1 $& $1", "%s%1 $& $1/%s%1 $& $1"},
      {"$$phone_model$$", "$$os$$ $$phone_model$$ $$game_version$$", "$$os$$ $$phone_model$$ 1.2.3"},
      {"[$$phone_model$$]", "", "[]"},
      {"$$other$$ $os$ 100%", "", "$$other$$ $os$ 100%"},
  };
  for (const auto& [text, device, filled] : cases) {
    Developer d;
    d.files.texts[kTemplate] = text;
    d.system.deviceName = device;
    EXPECT_EQ(d.hooks->getBugDescription(uploads), filled);
  }
}

TEST(DebugRunHooks, APictureWithoutMarkupHasFailed) {
  // The markup must be a text at data.html_code in an answer that succeeded. An object there, the
  // field one level too high or a page that is not JSON counts as a failure.
  const std::tuple<bool, const char*, kStateType> cases[] = {
      {true, R"({"status": 0, "data": {"html_code": "<a>"}})", kStateType::SUCCESS},
      {false, R"({"data": {"html_code": "<a>"}})", kStateType::FAIL},
      {true, R"({"data": {"html_code": {}}})", kStateType::FAIL},
      {true, R"({"html_code": "<a>"})", kStateType::FAIL},
      {true, "<html>", kStateType::FAIL},
  };
  for (const auto& [success, text, state] : cases) {
    Developer d;
    const auto uploads = tableOf({{"a", {kAttachmentType::PICTURE}}});
    d.hooks->uploadImage(uploads, "a");
    // The state is set before any answer, so a poll in between sees an upload that is not
    // finished.
    EXPECT_EQ(uploads->at("a").state_type, kStateType::UPLOADING);
    EXPECT_EQ(d.answer(0, text, success), state == kStateType::SUCCESS) << text;
    EXPECT_EQ(uploads->at("a").state_type, state) << text;
  }
}

TEST(DebugRunHooks, WithoutATicketTheReportEndsWithoutAWord) {
  // A good ticket in a failed request does not count, nor does an id that is missing, empty, false
  // or a list.
  const std::pair<bool, const char*> cases[] = {{false, kTicket},
                                                {true, ""},
                                                {true, "[]"},
                                                {true, R"({"data": {"id": 77}})"},
                                                {true, R"({"data": {"Bug": {"id": ""}}})"},
                                                {true, R"({"data": {"Bug": {"id": false}}})"},
                                                {true, R"({"data": {"Bug": {"id": [77]}}})"}};
  for (const auto& [success, text] : cases) {
    SCOPED_TRACE(text);
    Developer d;
    d.reportUpToTheTicket();
    EXPECT_FALSE(d.answer(2, text, success));
    // No poll is left behind, so the report is over and not merely waiting.
    EXPECT_TRUE(d.scheduler.isIdle());
    EXPECT_EQ(d.bridge.requests.size(), 3);
    EXPECT_THAT(d.screens.notices, IsEmpty());
    EXPECT_THAT(d.log.lines, IsEmpty());
  }
}

TEST(DebugRunHooks, AReportDoesNotWaitForAnEarlierOne) {
  Developer d;
  d.hooks->testReqCreateBug();
  d.hooks->testReqCreateBug();
  // Requests 0 and 1 are the first report's pictures, 2 and 3 the second's. With these answered,
  // request 4 is the second report's ticket and 5 its log.
  d.answer(2, "", false);
  d.answer(3, "", false);
  d.playFrames();
  d.answer(4, kTicket);
  d.answer(5, "{}");
  d.playFrames();
  EXPECT_EQ(d.screens.notices.size(), 1);
  EXPECT_EQ(d.bridge.requests.size(), 6);
  // The first report still waits for its pictures, so its poll is the one that remains.
  EXPECT_FALSE(d.scheduler.isIdle());
}

TEST(DebugRunHooks, AReportIsAbandonedWithItsOwner) {
  const Lines answers = {"{}", "{}", kTicket, "{}"};
  // Ends the hooks after 0, 1, 2, 3 and 4 answers, so once in each phase. The last round has the
  // log answered but no frame played since, so the notice is still due.
  for (std::size_t answered = 0; answered <= answers.size(); ++answered) {
    SCOPED_TRACE(answered);
    Developer d;
    d.hooks->testReqCreateBug();
    for (std::size_t i = 0; i < answered; ++i) {
      // The frames come before the answer, so that request i has been sent when it is needed.
      d.playFrames();
      d.answer(i, answers[i]);
    }
    const std::size_t sent = d.bridge.requests.size();

    d.hooks.reset();
    EXPECT_TRUE(d.scheduler.isIdle());
    // Late answers reach callbacks whose owner is gone, and they must neither touch it nor send
    // anything more.
    for (std::size_t i = answered; i < sent; ++i) d.answer(i, answers[i]);
    d.playFrames();
    EXPECT_EQ(d.bridge.requests.size(), sent);
    EXPECT_THAT(d.screens.notices, IsEmpty());
  }
}

TEST(DebugRunHooks, TheNoticeComesBeforeItsPollIsRemovedAndMayDestroyTheOwner) {
  // Ends the hooks from inside their own notice, while the poll that shows it is still running and
  // listed.
  struct ClosingScreens : RecordingScreens {
    void showSimpleNotice(const std::string&, const std::string&) override {
      EXPECT_FALSE(d.scheduler.isIdle());
      d.hooks.reset();
    }
    Developer d;
  } screens;
  Developer& d = screens.d;
  // The developer's own parts again, with these screens in the place of its recording ones.
  const platform::Platform client{d.clock,    d.files,  d.log,    d.server, d.events, d.scheduler,
                                  d.services, d.system, d.system, screens,  screens,  d.launcher};
  d.hooks = std::make_unique<DebugRunHooks>(client, d.bridge, d.goods, BugTrackerSettings());

  d.reportUpToTheTicket();
  d.answer(2, kTicket);
  // A log that could not be uploaded still ends in the notice, since the ticket exists by then.
  d.answer(3, "", false);
  d.playFrames();
  EXPECT_EQ(d.hooks, nullptr);
  EXPECT_TRUE(d.scheduler.isIdle());
}

TEST(DebugRunHooks, TheFragmentWindowListsTheBigRewardFirstAndTheRestByQuality) {
  // The expected fragments by id, with the quality each has in the bag table.
  const std::map<int, int> qualities = {{2350, 3}, {2465, 2}, {2356, 2}, {2348, 1},
                                        {2347, 1}, {2346, 1}, {2344, 1}};
  const struct {
    int bigReward, withoutGoods, withoutBagRow;
  } cases[] = {{0, 0, 0}, {2344, 0, 0}, {2350, 0, 0}, {0, 2465, 0}, {0, 0, 2350}};
  // The cases are the plain list, the big reward at 2344 and at 2350, 2465 without goods, and 2350
  // without its bag row.
  for (const auto& [bigReward, withoutGoods, withoutBagRow] : cases) {
    Developer d;
    d.goods.bigReward = bigReward;
    d.goods.withoutGoods = {withoutGoods};
    d.goods.withoutBagRow = withoutBagRow;
    std::vector<Value::Fields> expected;
    for (const auto& [id, rowQuality] : qualities) {
      // A missing bag row keeps the fragment and makes its quality 0, whereas missing goods drop
      // it.
      const int quality = id == withoutBagRow ? 0 : rowQuality;
      if (id == withoutGoods) continue;
      // Id 2344 is listed 15 times and the other six once, so the plain case expects 21 rows.
      expected.insert(expected.end(), id == 2344 ? 15 : 1,
                      {{"Type", 15},
                       {"SubType", id},
                       {"ID", 0},
                       {"Num", 10},
                       {"item_id", id},
                       {"_Quality", quality},
                       {"_order", id == bigReward ? 100 : quality}});
    }

    d.hooks->testFragmentStore();
    ASSERT_EQ(d.screens.windows.size(), 1);
    const auto& [name, args] = d.screens.windows[0];
    EXPECT_EQ(name, "FragmentStore.FragmentStoreMultiNew");
    EXPECT_EQ(args.fields().size(), 1);
    std::vector<Value::Fields> listed;
    for (const Value& item : args["itemList"].items()) listed.push_back(item.fields());
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(expected));
    // Rows of equal _order may stand in any order, so the content is compared unordered above and
    // only the falling _order is checked here.
    EXPECT_TRUE(std::ranges::is_sorted(listed, std::greater(), [](const auto& item) {
      return item.at("_order").count();
    })) << describe(args);
  }
}

TEST(DebugRunHooks, WithoutAnyFragmentNoWindowOpens) {
  Developer d;
  d.goods.withoutGoods = {2344, 2346, 2347, 2348, 2350, 2356, 2465};
  d.hooks->testFragmentStore();
  EXPECT_THAT(d.screens.windows, IsEmpty());
}

}  // namespace
}  // namespace app::test
