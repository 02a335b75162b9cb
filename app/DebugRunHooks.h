/// Hooks for the client's debug facilities: a bug report, and previews of two reward windows.
///
/// A report runs in three phases: it uploads the screenshots, creates a ticket that shows them, and attaches
/// the log. Reports share nothing, and those still running when this object goes are abandoned.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/platform/Goods.h"
#include "app/platform/Platform.h"
#include "app/platform/Web.h"

namespace app {

struct BugTrackerSettings {
  std::string url;  ///< Scheme and host of the tracker's web API.
  std::string user;
  std::string password;
  std::string workspace;
  std::string reporter;  ///< Named as the ticket's reporter and as its owner.
};

namespace kAttachmentType {
inline constexpr std::string_view PICTURE = "picture";
inline constexpr std::string_view VIDEO = "video";
inline constexpr std::string_view LOG = "log";
}  // namespace kAttachmentType

enum class kStateType { WAITING = 0, UPLOADING = 1, SUCCESS = 2, FAIL = 3 };

struct Upload {
  std::string_view attachment_type;
  kStateType state_type = kStateType::WAITING;
  std::string html_code{};  ///< The tracker's markup for an uploaded picture.
};

/// One report's files, by their full paths.
using UploadStateTable = std::shared_ptr<std::map<std::string, Upload>>;

class DebugRunHooks {
 public:
  DebugRunHooks(const platform::Platform& platform, platform::MsgBridge& bridge, const platform::Goods& goods,
                BugTrackerSettings tracker);
  ~DebugRunHooks();

  /// Starts a report and returns at once. One whose ticket fails ends without a word.
  void testReqCreateBug();
  std::string getBugDescription(const UploadStateTable& uploads) const;
  void reqCreateBug(const std::string& title, const UploadStateTable& uploads,
                    const std::string& description);
  void uploadImage(const UploadStateTable& uploads, const std::string& path);
  void uploadBugAttachment(const UploadStateTable& uploads, const std::string& path, const Value& ticketId);

  /// Opens the fragment store's reward window on a fixed list, the big reward first and the rest by quality.
  void testFragmentStore();
  /// Opens the medal reward window.
  void run();
  /// Brings up the platform's JSON decoder, and nothing else.
  void run1();

 private:
  /// Takes the decoded answer, or nothing when the request failed, and says whether it could use it.
  using OnAnswer = std::function<bool(const std::optional<Value>&)>;
  /// Called on later frames until it removes itself.
  using Poll = std::function<void(const std::function<void()>& removePoll)>;

  void post(std::string_view path, std::map<std::string, Value> form, const OnAnswer& onAnswer);
  void startPoll(const Poll& poll);

  const platform::Platform platform_;
  platform::MsgBridge& bridge_;
  const platform::Goods& goods_;
  const BugTrackerSettings tracker_;
  std::set<platform::Scheduler::Handle> polls_;
  platform::Lifetime lifetime_;
};

}  // namespace app
