/// The files that this layer reads and writes.
#pragma once

#include <optional>
#include <string>

#include "app/value/Value.h"

namespace app::platform {

class Files {
 public:
  virtual ~Files() = default;

  /// Ends with a separator.
  virtual std::string writablePath() const = 0;
  /// The full path of a packaged resource or a screenshot, by its relative name.
  virtual std::string fullPath(const std::string& name) const = 0;
  virtual bool exists(const std::string& path) const = 0;
  virtual std::optional<std::string> readText(const std::string& path) const = 0;

  /// LogUploadBridge: the full path of a log file.
  virtual std::string GetFileFullPath(const std::string& logName) const = 0;

  /// TableUtils: replaces the file whole or not at all, making its folder if need be. False when it failed.
  virtual bool writeTableToFile(const std::string& path, const Value& table) = 0;
  /// TableUtils: nothing when the file is missing or damaged.
  virtual Value readTableFromFile(const std::string& path) const = 0;
};

}  // namespace app::platform
