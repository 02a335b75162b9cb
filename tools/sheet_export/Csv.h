/// Reads RFC 4180 CSV in UTF-8, as spreadsheet programs write it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sheet_export {

struct CsvRow {
  int line = 0;  ///< Where the row begins, from 1.
  std::vector<std::string> cells;
  /// What is wrong with the last cell, if anything. Left to the caller to report, who knows the field's name.
  std::string fault;
};

/// The rows that are not blank. Reading ends with the first row that has a fault.
std::vector<CsvRow> readCsv(std::string_view text);

}  // namespace sheet_export
