/// The real client, run in a temporary folder.
#pragma once

#include <cstdlib>
#include <map>
#include <string>

#include <sys/wait.h>

#include "tests/support/TempFolder.h"
#include "tests/support/TestPlatform.h"

namespace desktop::test {

using app::test::Lines;
using app::test::linesOf;
using app::test::shellWord;

/// A feed line that opens a window, and what the client shows for it.
inline const std::string kOpenWindow = R"({"hook": "run"})";
inline const std::string kWindow = "window DoGoodTogether.DoGoodTogetherMedalRewardShow {rewardId: 0}";

struct Outcome {
  int status;
  Lines output;
  Lines errors;
};

class Sandbox : public app::test::TempFolder {
 public:
  /// The arguments go through the shell.
  Outcome run(const std::string& arguments, const std::string& input = "") const {
    write("input", input);
    // An empty environment, so that the developer's own tracker and proxy are never reached.
    std::string command = "cd " + shellWord(path(".")) + R"( && env -i LD_LIBRARY_PATH="$LD_LIBRARY_PATH")";
    for (const auto& [name, value] : environment) command += ' ' + name + '=' + shellWord(value);
    command += ' ' + shellWord(CLIENT_PROGRAM) + ' ' + arguments + " <input >output 2>errors";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, linesOf(read("output")), linesOf(read("errors"))};
  }

  /// By default a sanitizer's finding ends the program with 1, like a bad line.
  std::map<std::string, std::string> environment = {
      {"TZ", "UTC"}, {"ASAN_OPTIONS", "exitcode=99"}, {"UBSAN_OPTIONS", "exitcode=99"}};
};

}  // namespace desktop::test
