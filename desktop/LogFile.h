/// The log of one run, in a file and, if wanted, on a stream as well.
#pragma once

#include <fstream>
#include <string>

#include "app/platform/Log.h"
#include "app/value/Describe.h"

namespace desktop {

class LogFile : public app::platform::Log {
 public:
  LogFile(const std::string& path, std::ostream* copyTo) : file_(path), copyTo_(copyTo) {}

  void print(std::string_view line) override {
    file_ << line << std::endl;
    if (copyTo_) *copyTo_ << line << std::endl;
  }

  void zuInfo(std::string_view marker, const app::Value& value) override {
    print("[info] " + std::string(marker) + ' ' + app::describe(value));
  }

 private:
  std::ofstream file_;
  std::ostream* copyTo_;
};

}  // namespace desktop
