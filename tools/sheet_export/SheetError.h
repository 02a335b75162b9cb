/// What is wrong with a sheet, and where.
#pragma once

#include <stdexcept>
#include <string>

namespace sheet_export {

/// Its text reads "LINE: field NAME: what is wrong", ready to follow the file's name and a colon.
class SheetError : public std::runtime_error {
 public:
  /// `field` is empty when the fault belongs to no one field.
  SheetError(int line, const std::string& field, const std::string& fault)
      : std::runtime_error(std::to_string(line) + ": " + (field.empty() ? "" : "field " + field + ": ") +
                           fault) {}
};

}  // namespace sheet_export
