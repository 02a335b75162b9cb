/// The build step that turns one sheet into a C++ module.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <sstream>

#include "tools/sheet_export/Module.h"
#include "tools/sheet_export/SheetError.h"

namespace {

namespace fs = std::filesystem;
using namespace sheet_export;

// Nothing is returned only when the file cannot be opened; an empty file gives an empty string.
// Binary mode keeps the bytes exact, which the comparison with a new header depends on.
std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

/// The file appears whole or not at all.
void writeFile(const fs::path& path, const std::string& content) {
  // The temporary sits beside the target, so the rename stays within one directory.
  const fs::path temporary = path.string() + ".tmp";
  std::ofstream file(temporary, std::ios::binary);
  file << content;
  // Closing flushes what is still buffered, so a failed write may show only after this; the check
  // has to follow it.
  file.close();
  if (!file) {
    fs::remove(temporary);
    throw std::runtime_error("cannot write " + path.string());
  }
  fs::rename(temporary, path);
}

Settings readSettings(std::span<char*> arguments) {
  Settings settings;
  for (const std::string argument : arguments) {
    // Only the first equals sign splits: "A=b=c" sets A to "b=c".
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) throw std::runtime_error(argument + " is not NAME=VALUE");
    settings[argument.substr(0, equals)] = argument.substr(equals + 1);
  }
  return settings;
}

// Reading, checking and generating all finish before the first write, so a faulty sheet leaves
// existing output as it was.
void exportSheet(const fs::path& file, const fs::path& folder, const Settings& settings) {
  const std::string name = file.stem().string();
  if (!isUsableTypeName(name)) throw std::runtime_error("the file's name is not a usable table name");
  const auto csv = readFile(file);
  if (!csv) throw std::runtime_error("cannot read the file");

  const Sheet sheet = readSheet(*csv, settings);
  // For a table Item, neither Item nor ItemRow may be a record.
  if (sheet.records.contains(name) || sheet.records.contains(name + "Row")) {
    throw std::runtime_error("a record is named like the table or its row");
  }

  const fs::path header = folder / (name + ".h");
  // Going through the header's path copes with a trailing slash: "app/data/" has an empty filename
  // of its own, but the parent of "app/data/Item.h" still ends in "data".
  const Module module = writeModule(sheet, header.parent_path().filename().string(), name);
  fs::create_directories(folder);
  // An untouched header spares its readers a recompilation when only rows were edited.
  if (readFile(header) != module.header) writeFile(header, module.header);
  writeFile(folder / (name + ".cpp"), module.source);
}

}  // namespace

int main(int argc, char** argv) {
  const std::span arguments(argv, argc);
  if (arguments.size() < 3) {
    std::cerr << "usage: sheet_export SHEET.csv OUTPUT_ROOT/app/FOLDER [SETTING=VALUE]...\n";
    return 2;
  }
  try {
    exportSheet(arguments[1], arguments[2], readSettings(arguments.subspan(3)));
    return 0;
  } catch (const SheetError& error) {
    // Must precede the std::exception handler, which would also catch it. No space follows the
    // colon, because the text starts with the line number: "Item.csv:12: field hp: ...".
    std::cerr << arguments[1] << ':' << error.what() << '\n';
  } catch (const std::exception& error) {
    std::cerr << arguments[1] << ": " << error.what() << '\n';
  }
  return 1;
}
