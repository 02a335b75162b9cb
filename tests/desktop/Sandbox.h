/// A temporary folder, and the real client run in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "app/value/Describe.h"

namespace desktop::test {

using Lines = std::vector<std::string>;

inline Lines linesOf(const std::string& text) {
  Lines lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

inline std::string shellWord(const std::string& text) {
  return '\'' + app::replaceAll(text, "'", R"('\'')") + '\'';
}

struct Outcome {
  int status;
  Lines output;
  Lines errors;
};

class Sandbox {
 public:
  Sandbox() {
    std::string name = std::filesystem::temp_directory_path() / "match3-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    folder_ = name;
  }
  Sandbox(const Sandbox&) = delete;
  ~Sandbox() { std::filesystem::remove_all(folder_); }

  std::string path(const std::string& name) const { return folder_ / name; }

  void write(const std::string& name, const std::string& content) const {
    std::filesystem::create_directories((folder_ / name).parent_path());
    std::ofstream(path(name), std::ios::binary) << content;
  }

  std::string read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(path(name), std::ios::binary).rdbuf();
    return content.str();
  }

  /// The arguments go through the shell.
  Outcome run(const std::string& arguments, const std::string& input = "") const {
    write("input", input);
    // An empty environment, so that the developer's own tracker and proxy are never reached.
    std::string command = "cd " + shellWord(folder_) + R"( && env -i LD_LIBRARY_PATH="$LD_LIBRARY_PATH")";
    for (const auto& [name, value] : environment) command += ' ' + name + '=' + shellWord(value);
    command += ' ' + shellWord(CLIENT_PROGRAM) + ' ' + arguments + " <input >output 2>errors";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, linesOf(read("output")), linesOf(read("errors"))};
  }

  /// By default a sanitizer's finding ends the program with 1, like a bad line.
  std::map<std::string, std::string> environment = {
      {"TZ", "UTC"}, {"ASAN_OPTIONS", "exitcode=99"}, {"UBSAN_OPTIONS", "exitcode=99"}};

 private:
  std::filesystem::path folder_;
};

}  // namespace desktop::test
