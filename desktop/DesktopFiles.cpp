/*
 * Finds files in a resource folder and a writable one, and stores tables as JSON. A table goes to
 * a temporary file first and is renamed over the target once it is on the disk, so a failed write
 * leaves the old content in place. Reading goes through readText() and the parser, and failures
 * come back as false or an empty result.
 */
#include "desktop/DesktopFiles.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include <unistd.h>

#include "desktop/Json.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// True only when the content has reached the disk.
bool writeThrough(const std::string& path, const std::string& content) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  // fflush() hands the buffered bytes to the system and fsync() sends them on to the disk, so the
  // order matters.
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  // fclose() stands first so that the file is closed even after a failed write.
  return std::fclose(file) == 0 && written;
}

}  // namespace

DesktopFiles::DesktopFiles(const fs::path& writable, fs::path resources)
    : writable_(fs::absolute(writable)), resources_(std::move(resources)) {
  // Without the folder the client still runs; each write then fails by itself.
  std::error_code ignored;
  fs::create_directories(writable_, ignored);
}

std::string DesktopFiles::fullPath(const std::string& name) const {
  // A resource wins over a writable file of the same name. An absolute name replaces either folder
  // and comes back as it is.
  return (exists(resources_ / name) ? resources_ : writable_) / name;
}

bool DesktopFiles::exists(const std::string& path) const {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<std::string> DesktopFiles::readText(const std::string& path) const {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

bool DesktopFiles::writeTableToFile(const std::string& path, const app::Value& table) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  const auto json = toJson(table);
  const std::string temporary = path + ".tmp";
  // The temporary file lies in the target's own folder, so the rename stays on one file system and
  // replaces the target in one step.
  if (json && writeThrough(temporary, *json) && std::rename(temporary.c_str(), path.c_str()) == 0) {
    return true;
  }
  // Clears away what a failed attempt may have left.
  unlink(temporary.c_str());
  return false;
}

app::Value DesktopFiles::readTableFromFile(const std::string& path) const {
  const app::Value table = tryParseJson(readText(path).value_or("")).value_or(app::Value());
  // A text that parses to something else, such as a bare number, is no table and gives the default
  // value.
  return table.isRecord() || table.isList() ? table : app::Value();
}

}  // namespace desktop
