/// Where the desktop shows what the layer asks of it, one line for each thing.
#pragma once

#include <ostream>
#include <string_view>

#include "app/value/Describe.h"

namespace desktop {

class Console {
 public:
  explicit Console(std::ostream& out) : out_(out) {}

  /// A line break within the text is shown as an escape, so that the line stays one.
  void line(std::string_view text) {
    out_ << app::replaceAll(app::replaceAll(text, "\n", "\\n"), "\r", "\\r") << std::endl;
  }

 private:
  std::ostream& out_;
};

}  // namespace desktop
