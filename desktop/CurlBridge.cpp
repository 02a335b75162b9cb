#include "desktop/CurlBridge.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>

#include "desktop/Json.h"
#include "desktop/ShortName.h"

namespace desktop {
namespace {

using app::platform::WebRequest;

/// A tracker answers in a few KiB.
constexpr std::size_t kMaxAnswer = std::size_t{1} << 20;

bool namesAFile(const std::string& field) { return field == "image_src_path" || field == "file_src_path"; }

/// Only the path is ever shown: the rest of an address may hold a credential.
std::string pathOf(const std::string& url) {
  const std::size_t scheme = url.find("://");
  const std::size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  return path == std::string::npos ? "/" : url.substr(path, url.find('?', path) - path);
}

}  // namespace

class CurlBridge::Transfer {
 public:
  Transfer(CURLM* multi, int code, WebRequest request, std::chrono::seconds silence)
      : multi_(multi), request_(std::move(request)) {
    try {
      if (code != app::platform::kFormPost) throw std::invalid_argument("unknown request code");
      addHeaders();
      addForm();
      start(silence);
    } catch (const std::invalid_argument& refusal) {
      fault_ = refusal.what();
    }
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_mime_free(form_);
    curl_slist_free_all(headers_);
  }

  bool hasEnded() const { return fault_.has_value(); }

  void endIfOwn(const CURLMsg& message) {
    if (message.easy_handle != easy_) return;
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    if (refusal_) {
      fault_ = refusal_;
    } else if (message.data.result != CURLE_OK) {
      fault_ = curl_easy_strerror(message.data.result);
    } else {
      fault_ = status / 100 == 2 ? "" : "HTTP " + std::to_string(status);
    }
  }

  /// Calls back, and shows the outcome. False for a failure.
  bool answer(Console& console) {
    const bool arrived = fault_->empty();
    const bool usable = !request_.callback || request_.callback({arrived, std::move(response_)});
    if (arrived && !usable) fault_ = "unusable answer";
    console.line("request " + pathOf(request_.url) + (fault_->empty() ? " ok" : " failed " + *fault_));
    return fault_->empty();
  }

 private:
  static void check(CURLcode result) {
    if (result != CURLE_OK) throw std::invalid_argument(curl_easy_strerror(result));
  }

  void addHeaders() {
    for (const auto& [name, value] : request_.headers) {
      // libcurl's way to write a header without a value ends in a semicolon.
      const std::string line = std::string(name).append(value.empty() ? ";" : ": ").append(value);
      if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        throw std::invalid_argument("line break in header " + shortName(name));
      }
      headers_ = curl_slist_append(headers_, line.c_str());
    }
    // Without this a large upload first waits for the server's leave.
    headers_ = curl_slist_append(headers_, "Expect:");
  }

  void addForm() {
    for (const auto& [name, value] : request_.format_data_map) {
      const std::string text = app::describe(value);
      curl_mimepart* part = curl_mime_addpart(form_);
      check(curl_mime_name(part, name.c_str()));
      std::error_code ignored;
      if (!namesAFile(name)) {
        check(curl_mime_data(part, text.data(), text.size()));
      } else if (!std::filesystem::is_regular_file(text, ignored) ||
                 curl_mime_filedata(part, text.c_str()) != CURLE_OK) {
        throw std::invalid_argument("cannot read " + text);
      }
    }
  }

  void start(std::chrono::seconds silence) {
    check(curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str()));
    check(curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https"));
    check(curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_));
    check(curl_easy_setopt(easy_, CURLOPT_MIMEPOST, form_));
    // A large upload to a slow tracker may take long, so only a server that falls silent is given up on.
    const auto seconds = static_cast<long>(silence.count());
    check(curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, seconds));
    check(curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L));
    check(curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, seconds));
    // On a reused connection that is cut, libcurl would send the post again and might file a ticket twice.
    check(curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L));
    check(curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, receive));
    check(curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this));
    const CURLMcode added = curl_multi_add_handle(multi_, easy_);
    if (added != CURLM_OK) throw std::invalid_argument(curl_multi_strerror(added));
  }

  /// libcurl is C: no exception may pass through it. A short count ends the transfer.
  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) noexcept {
    auto& self = *static_cast<Transfer*>(transfer);
    if (count > kMaxAnswer - self.response_.size()) {
      self.refusal_ = "answer too large";
      return 0;
    }
    try {
      self.response_.append(bytes, count);
    } catch (const std::bad_alloc&) {
      self.refusal_ = "out of memory";
      return 0;
    }
    return count;
  }

  CURLM* multi_;
  WebRequest request_;
  CURL* easy_ = curl_easy_init();
  curl_mime* form_ = curl_mime_init(easy_);
  curl_slist* headers_ = nullptr;
  std::string response_;
  const char* refusal_ = nullptr;     ///< Why the answer was not taken in.
  std::optional<std::string> fault_;  ///< Set when the transfer has ended; empty for a success.
};

CurlBridge::CurlBridge(Console& console, std::chrono::seconds silence)
    : console_(console),
      silence_(silence),
      multi_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
  if (!multi_) throw std::runtime_error("libcurl could not be started");
}

CurlBridge::~CurlBridge() {
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void CurlBridge::dispatch(int code, WebRequest request) {
  transfers_.push_back(std::make_unique<Transfer>(multi_, code, std::move(request), silence_));
}

std::optional<app::Value> CurlBridge::decodeJson(const std::string& text) const { return tryParseJson(text); }

void CurlBridge::update() {
  int unused = 0;
  curl_multi_perform(multi_, &unused);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &unused)) {
    for (const auto& transfer : transfers_) transfer->endIfOwn(*message);
  }

  // Taken out first, since a callback may dispatch further requests.
  decltype(transfers_) ended;
  for (auto& transfer : transfers_) {
    if (transfer->hasEnded()) ended.push_back(std::move(transfer));
  }
  transfers_.remove(nullptr);
  for (const auto& transfer : ended) {
    if (!transfer->answer(console_)) hasFailed_ = true;
  }
}

void CurlBridge::waitForTraffic(std::chrono::milliseconds atMost) {
  curl_multi_poll(multi_, nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

}  // namespace desktop
