/*
 * Files a bug report through web requests, driven by answers and polls, and opens two reward
 * windows on fixed test data. testReqCreateBug fills a shared table of uploads, sends the pictures
 * and polls until they have succeeded or failed; reqCreateBug then posts the ticket, whose answer
 * supplies the id that the log upload needs. Answers write their outcome into the table and polls
 * read it, so neither calls the other. Requests go out through post, which adds the credentials,
 * and startPoll records its handles for the destructor.
 */
#include "app/DebugRunHooks.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/exported_data/BagInfoConfig.h"
#include "app/lookup/Goods.h"
#include "app/value/Describe.h"

namespace app {
namespace {

constexpr const char* kTemplate = "AutoVorp/auto_vorp_bug_template.txt";
constexpr const char* kLogFile = "2021-10-26-log.txt";
constexpr const char* kScreenshots[] = {"screen_shot_image_22-30-54.png", "screen_shot_image_22-28-42.png"};
// Also the path by which post tells a ticket from a file upload, so both uses must keep the same
// constant.
constexpr std::string_view kTicketPath = "/bugs";
constexpr int kPollInterval = 10;
constexpr int kUntilRemoved = -1;

constexpr int kTestFragments[] = {2350, 2465, 2356, 2348, 2347, 2346, 2344, 2344, 2344, 2344, 2344,
                                  2344, 2344, 2344, 2344, 2344, 2344, 2344, 2344, 2344, 2344};
constexpr int kTestFragmentCount = 10;
constexpr int kBigRewardOrder = 100;

/// Whether every upload of that kind, or with none given of any kind, has been answered.
bool areAnswered(const UploadStateTable& uploads, std::optional<std::string_view> kind = std::nullopt) {
  // Relies on the order of kStateType: WAITING and UPLOADING compare as unanswered, SUCCESS and
  // FAIL as answered. An empty table, or one without that kind, counts as answered.
  return std::none_of(uploads->begin(), uploads->end(), [&](const auto& entry) {
    const Upload& upload = entry.second;
    return upload.state_type <= kStateType::UPLOADING && (!kind || upload.attachment_type == kind);
  });
}

bool settle(Upload& upload, bool succeeded) {
  upload.state_type = succeeded ? kStateType::SUCCESS : kStateType::FAIL;
  return succeeded;
}

bool isTicketId(const Value& id) { return id.number() || !id.text().value_or("").empty(); }

}  // namespace

DebugRunHooks::DebugRunHooks(const platform::Platform& platform, platform::MsgBridge& bridge,
                             const platform::Goods& goods, BugTrackerSettings tracker)
    : platform_(platform), bridge_(bridge), goods_(goods), tracker_(std::move(tracker)) {}

// Polls are scheduled without an end, so those that have not removed themselves must be taken out
// here; their functions capture this object.
DebugRunHooks::~DebugRunHooks() {
  for (const auto poll : polls_) platform_.scheduler.removeFrame(poll);
}

void DebugRunHooks::testReqCreateBug() {
  const auto now = platform_.clock.toLocal(platform_.clock.deviceTime()).value_or(platform::LocalTime());
  const std::string title =
      "Auto-Vorp-BUG_" + describe(now.hour) + '-' + describe(now.minute) + '-' + describe(now.second);

  const auto uploads = std::make_shared<UploadStateTable::element_type>();
  (*uploads)[platform_.files.GetFileFullPath(kLogFile)] = {kAttachmentType::LOG};
  for (const char* name : kScreenshots) {
    (*uploads)[platform_.files.fullPath(name)] = {kAttachmentType::PICTURE};
  }

  // Passes over the log, which uploadImage ignores for its type, so it stays WAITING until there
  // is a ticket.
  for (const auto& [path, upload] : *uploads) uploadImage(uploads, path);
  startPoll([this, title, uploads](const auto& removePoll) {
    // Asks for pictures alone: the log is still WAITING and would hold the poll up for good.
    // Failed pictures count as answered, so a ticket is requested even if no upload worked.
    if (!areAnswered(uploads, kAttachmentType::PICTURE)) return;
    // Removed before the ticket is posted, so that a later frame cannot post a second one.
    removePoll();
    reqCreateBug(title, uploads, getBugDescription(uploads));
  });
}

std::string DebugRunHooks::getBugDescription(const UploadStateTable& uploads) const {
  std::string pictures;
  for (const auto& [path, upload] : *uploads) {
    if (upload.attachment_type == kAttachmentType::PICTURE && upload.state_type == kStateType::SUCCESS) {
      pictures += upload.html_code + '\n';
    }
  }
  // Replaced in this order, each over the result of the one before. The pictures come last, so
  // their markup is not searched for the other placeholders.
  const std::pair<std::string_view, std::string> facts[] = {
      {"$$openid$$", platform_.player.openid()},
      {"$$platform$$", platform_.system.getPlatformName()},
      {"$$network_environment$$", platform_.system.get_network_type()},
      {"$$os$$", platform_.player.GetPlatformDesc()},
      {"$$phone_model$$", platform_.system.GetUserDeviceName()},
      {"$$game_version$$", platform_.system.GetVersion()},
      {"$$picture_url_list$$", pictures},
  };
  // An unreadable template gives an empty description, and the ticket is still sent.
  std::string text = platform_.files.readText(platform_.files.fullPath(kTemplate)).value_or("");
  for (const auto& [placeholder, fact] : facts) text = replaceAll(text, placeholder, fact);
  return text;
}

void DebugRunHooks::reqCreateBug(const std::string& title, const UploadStateTable& uploads,
                                 const std::string& description) {
  const auto attachTheRest = [this, uploads](const std::optional<Value>& answer) {
    const Value id = answer.value_or(Value())["data"]["Bug"]["id"];
    if (!isTicketId(id)) return false;
    for (const auto& [path, upload] : *uploads) {
      // In a report from testReqCreateBug the pictures are SUCCESS or FAIL by now, so only the log
      // matches.
      if (upload.state_type == kStateType::WAITING) uploadBugAttachment(uploads, path, id);
    }
    startPoll([this, uploads](const auto& removePoll) {
      // The notice waits for the log's answer but not for its success, since FAIL ends the wait
      // too.
      if (!areAnswered(uploads)) return;
      platform_.screens.showSimpleNotice("提示", "BUG单创建成功");
      removePoll();
    });
    return true;
  };
  post(kTicketPath,
       {{"title", title},
        {"reporter", tracker_.reporter},
        {"current_owner", tracker_.reporter},
        {"description", description}},
       attachTheRest);
}

void DebugRunHooks::uploadImage(const UploadStateTable& uploads, const std::string& path) {
  if (!uploads->contains(path) || uploads->at(path).attachment_type != kAttachmentType::PICTURE) return;
  // Set before the request goes out, so that it cannot overwrite the outcome if the answer arrives
  // during the call.
  uploads->at(path).state_type = kStateType::UPLOADING;
  post("/files/upload_image", {{"image_src_path", path}},
       [uploads, path](const std::optional<Value>& answer) {
         // Without markup the picture counts as failed even if the request succeeded, as the
         // description would have nothing to show.
         const auto markup = answer.value_or(Value())["data"]["html_code"].text();
         (*uploads)[path].html_code = markup.value_or("");
         return settle((*uploads)[path], markup.has_value());
       });
}

void DebugRunHooks::uploadBugAttachment(const UploadStateTable& uploads, const std::string& path,
                                        const Value& ticketId) {
  if (!uploads->contains(path)) return;
  uploads->at(path).state_type = kStateType::UPLOADING;
  post("/files/upload_attachment", {{"type", "bug"}, {"entry_id", ticketId}, {"file_src_path", path}},
       [this, uploads, path](const std::optional<Value>& answer) {
         if (answer) {
           // A tracker may echo the request's headers.
           platform_.log.zuInfo("@@@@@@@@@@@@@@@@@@@@@@@@@@@",
                                replaceAll(describe(*answer), tracker_.password, "***"));
         }
         // An answer that decodes is enough here; its content is not checked, unlike that of a
         // picture.
         return settle((*uploads)[path], answer.has_value());
       });
}

void DebugRunHooks::post(std::string_view path, std::map<std::string, Value> form, const OnAnswer& onAnswer) {
  platform::WebRequest request;
  request.url = tracker_.url + std::string(path);
  request.headers = {{"username", tracker_.user}, {"password", tracker_.password}};
  if (path != kTicketPath) {
    request.params.emplace();
    request.unnamedElement.emplace();
  }
  request.format_data_map = std::move(form);
  request.format_data_map["workspace_id"] = tracker_.workspace;
  request.callback = lifetime_.guard([this, onAnswer](const platform::WebResult& result) {
    return onAnswer(result.b_is_success ? bridge_.decodeJson(result.response) : std::nullopt);
  });
  bridge_.dispatch(platform::kFormPost, std::move(request));
}

void DebugRunHooks::startPoll(const Poll& poll) {
  // Shared, since removePoll has to be built before schedule returns the handle it needs; it sees
  // the value once that is assigned below.
  const auto handle = std::make_shared<platform::Scheduler::Handle>();
  const std::function<void()> removePoll = lifetime_.guard([this, handle] {
    polls_.erase(*handle);
    platform_.scheduler.removeFrame(*handle);
  });
  const auto onFrame = [poll, removePoll] {
    // Copies: removing the poll may destroy this very function.
    const std::pair held(poll, removePoll);
    held.first(held.second);
  };
  *handle = platform_.scheduler.schedule(this, onFrame, kPollInterval, kUntilRemoved);
  polls_.insert(*handle);
}

void DebugRunHooks::testFragmentStore() {
  std::vector<Value> rewards;
  for (const int itemId : kTestFragments) {
    const auto* goods = goods_.GetGoodsInfoBySubType(itemId);
    if (!goods) continue;
    const lookup::RewardItem item = lookup::makeRewardItem(*goods, kTestFragmentCount);
    const auto* bagItem = goods_.getBagInfo(itemId);
    const int quality = bagItem ? bagItem->Quality : 0;
    // The big reward gets order 100 in place of its quality. With qualities 3 and 5, and a big
    // reward of quality 2, the orders are 3, 5 and 100, so the rows are shown as 100, 5, 3.
    rewards.push_back(
        Value::record({{"Type", item.Type},
                       {"SubType", item.SubType},
                       {"ID", item.ID},
                       {"Num", item.Num},
                       {"_Quality", quality},
                       {"_order", itemId == goods_.getBigRewardItemId() ? kBigRewardOrder : quality},
                       {"item_id", itemId}}));
  }
  if (rewards.empty()) return;
  // Stable, so rows of equal order keep their place from kTestFragments.
  std::stable_sort(rewards.begin(), rewards.end(), [](const Value& a, const Value& b) {
    return a["_order"].integer() > b["_order"].integer();
  });
  platform_.screens.showWindow("FragmentStore.FragmentStoreMultiNew",
                               Value::record({{"itemList", Value::list(std::move(rewards))}}));
}

void DebugRunHooks::run() {
  platform_.screens.showWindow("DoGoodTogether.DoGoodTogetherMedalRewardShow",
                               Value::record({{"rewardId", 0}}));
}

void DebugRunHooks::run1() { bridge_.decodeJson("{}"); }

}  // namespace app
