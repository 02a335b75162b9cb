/// A designers' sheet, read and checked.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/sheet_export/Cell.h"

namespace sheet_export {

using Key = std::variant<int, std::string>;

struct Row {
  Key key;
  std::vector<Cell> cells;  ///< One for each field.
};

struct Sheet {
  enum class Form {
    Table,
    Numbers,          ///< "#constants,number": each key names a constant that holds the row's number.
    NamesAndNumbers,  ///< "#constants,name and number": KEY holds its own name, and KEY_val the number.
  };

  Form form = Form::Table;
  std::string workbook;
  std::vector<Field> fields;
  Records records;
  std::vector<Row> rows;  ///< In the sheet's order. The first key decides whether keys are integers or texts.
};

/// Throws SheetError.
Sheet readSheet(std::string_view csv, const Settings& settings);

/// Whether generated code can use `name` for a table or a record.
bool isUsableTypeName(std::string_view name);

}  // namespace sheet_export
