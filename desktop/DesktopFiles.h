/// The PC's files: a writable folder, and a folder of packaged resources. Save files are JSON.
#pragma once

#include <filesystem>

#include "app/platform/Files.h"

namespace desktop {

class DesktopFiles : public app::platform::Files {
 public:
  /// Makes the writable folder when it is missing.
  DesktopFiles(const std::filesystem::path& writable, std::filesystem::path resources);

  std::string writablePath() const override { return writable_ / ""; }
  /// The packaged resource of that name if there is one, and otherwise the file in the writable folder.
  std::string fullPath(const std::string& name) const override;
  bool exists(const std::string& path) const override;
  std::optional<std::string> readText(const std::string& path) const override;
  std::string GetFileFullPath(const std::string& logName) const override { return writable_ / logName; }
  bool writeTableToFile(const std::string& path, const app::Value& table) override;
  app::Value readTableFromFile(const std::string& path) const override;

 private:
  std::filesystem::path writable_;
  std::filesystem::path resources_;
};

}  // namespace desktop
