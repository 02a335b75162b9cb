/// Form posts to a web service, for the developer hooks.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/value/Value.h"

namespace app::platform {

inline constexpr int kFormPost = 121;

struct WebResult {
  bool b_is_success = false;
  std::string response;
};

struct WebRequest {
  std::string url;
  std::map<std::string, std::string> headers;
  /// The phone's bridge is given these two, empty, with an upload.
  std::optional<std::map<std::string, std::string>> params;
  std::optional<std::string> unnamedElement;
  /// The form's fields. `image_src_path` and `file_src_path` name a local file, whose content is sent.
  std::map<std::string, Value> format_data_map;
  /// Called exactly once. It answers whether the result was a success that it could use.
  std::function<bool(const WebResult&)> callback;
};

class MsgBridge {
 public:
  virtual ~MsgBridge() = default;

  /// Sends the request and returns at once.
  virtual void dispatch(int code, WebRequest request) = 0;
  /// Nothing when the text is not JSON. An integer too long for 64 bits keeps its digits, as text.
  virtual std::optional<Value> decodeJson(const std::string& text) const = 0;
};

}  // namespace app::platform
