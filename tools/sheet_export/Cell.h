/// The types of a sheet's columns, and the reading of one cell as its type.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace sheet_export {

struct Type {
  enum class Shape { One, Optional, List };

  std::string base;  ///< "int", "real", "text" or a record's name.
  Shape shape = Shape::One;

  bool isRecord() const { return base != "int" && base != "real" && base != "text"; }
};

struct Field {
  std::string name;
  Type type;
  std::string note;
};

/// The fields of each inner record type, by its name.
using Records = std::map<std::string, std::vector<Field>>;

/// The value for each name that a text cell may hold as "@NAME@".
using Settings = std::map<std::string, std::string>;

/// Absent, a number, a text, or a list: of items, or of a record's cells.
struct Cell {
  std::variant<std::monostate, int, double, std::string, std::vector<Cell>> value;
};

/// Throws std::invalid_argument, which says why `text` is no value of that type.
Cell readCell(const std::string& text, const Type& type, const Records& records, const Settings& settings);

}  // namespace sheet_export
