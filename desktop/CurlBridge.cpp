#include "desktop/CurlBridge.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>

#include "desktop/Json.h"

namespace desktop {
namespace {

using app::platform::WebRequest;

bool namesAFile(const std::string& field) { return field == "image_src_path" || field == "file_src_path"; }

/// Only the path is ever shown: the rest of an address may hold a credential.
std::string pathOf(const std::string& url) {
  const std::size_t scheme = url.find("://");
  const std::size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  return path == std::string::npos ? "/" : url.substr(path, url.find('?', path) - path);
}

std::size_t appendTo(char* bytes, std::size_t /*one*/, std::size_t count, void* text) {
  static_cast<std::string*>(text)->append(bytes, count);
  return count;
}

}  // namespace

class CurlBridge::Transfer {
 public:
  Transfer(CURLM* multi, int code, WebRequest request, std::chrono::milliseconds timeLimit)
      : multi_(multi), request_(std::move(request)) {
    try {
      if (code != app::platform::kFormPost) throw std::invalid_argument("unknown request code");
      addHeaders();
      addForm();
      start(timeLimit);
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
    if (message.data.result != CURLE_OK) {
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
        throw std::invalid_argument("line break in header " + name);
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

  void start(std::chrono::milliseconds timeLimit) {
    check(curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str()));
    check(curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https"));
    check(curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_));
    check(curl_easy_setopt(easy_, CURLOPT_MIMEPOST, form_));
    check(curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count())));
    // On a reused connection that is cut, libcurl would send the post again and might file a ticket twice.
    check(curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L));
    check(curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, appendTo));
    check(curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response_));
    const CURLMcode added = curl_multi_add_handle(multi_, easy_);
    if (added != CURLM_OK) throw std::invalid_argument(curl_multi_strerror(added));
  }

  CURLM* multi_;
  WebRequest request_;
  CURL* easy_ = curl_easy_init();
  curl_mime* form_ = curl_mime_init(easy_);
  curl_slist* headers_ = nullptr;
  std::string response_;
  std::optional<std::string> fault_;  ///< Set when the transfer has ended; empty for a success.
};

CurlBridge::CurlBridge(Console& console, std::chrono::milliseconds timeLimit)
    : console_(console),
      timeLimit_(timeLimit),
      multi_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
  if (!multi_) throw std::runtime_error("libcurl could not be started");
}

CurlBridge::~CurlBridge() {
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void CurlBridge::dispatch(int code, WebRequest request) {
  transfers_.push_back(std::make_unique<Transfer>(multi_, code, std::move(request), timeLimit_));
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
