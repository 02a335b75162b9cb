/*
 * Turns CSV text into a checked Sheet, or throws a SheetError with the line and, where one is to
 * blame, the field. Rows whose first cell starts with # describe the sheet; the others are data,
 * with the key in the first cell. SheetReader works through the descriptions before the data:
 * records settle which list types a field may have, and fields and form settle how a data row is
 * checked. The steps share one Sheet under construction, so each relies on what earlier ones
 * stored in it.
 */
#include "tools/sheet_export/Sheet.h"

#include <algorithm>
#include <map>
#include <utility>

#include "tools/sheet_export/Csv.h"
#include "tools/sheet_export/SheetError.h"

namespace sheet_export {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kNameCharacters =
    "0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Each word needs a space on both sides, the first and last included, because isAmong searches for
// the name wrapped in spaces.
constexpr std::string_view kReservedWords =
    " EOF NULL alignas alignof and and_eq asm auto bitand bitor bool break case catch char char16_t char32_t"
    " char8_t class co_await co_return co_yield compl concept const const_cast consteval constexpr constinit"
    " continue decltype default delete do double dynamic_cast else enum errno explicit export extern false"
    " float for friend goto if inline int long mutable namespace new noexcept not not_eq nullptr operator or"
    " or_eq private protected public register reinterpret_cast requires return short signed sizeof static"
    " static_assert static_cast std struct switch template this thread_local throw true try typedef typeid"
    " typename union unsigned using virtual void volatile wchar_t while xor xor_eq ";
/// What the tables' namespace holds already.
constexpr std::string_view kTakenTypeNames =
    " Absent Cell ExportedDataBase ExportedRow ExportedRows ExportedTable Field Schema cast ";
// The parentheses are not name characters, so a message about the key cannot be mistaken for one
// about a real field.
constexpr const char* kKeyColumn = "(key)";

// The added spaces make this a whole-word match: "int" is found, but "in" is not, although it is
// part of "int".
bool isAmong(std::string_view words, std::string_view name) {
  return words.find(' ' + std::string(name) + ' ') != std::string_view::npos;
}

/// Whether generated code can use `name` for a field or a constant.
bool isUsableName(std::string_view name) {
  // The emptiness test must come first, since front() needs a character. "hp_2" passes; "2hp",
  // "__hp" and "class" do not.
  return !name.empty() && name.find_first_not_of(kNameCharacters) == std::string_view::npos &&
         kDigits.find(name.front()) == std::string_view::npos && !name.starts_with("__") &&
         !isAmong(kReservedWords, name);
}

// Relies on each row having at least one cell, as does argumentsOf.
bool isDirective(const CsvRow& row) { return row.cells.front().starts_with('#'); }

// A lone "-" is no integer, as nothing is left after the sign; neither is "+5".
bool looksLikeInteger(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of(kDigits) == std::string_view::npos;
}

/// The cells after the first, less the empty ones that pad the row.
std::vector<std::string> argumentsOf(const CsvRow& row) {
  // Only trailing empty cells go, so positions hold: "#field,a,,b,," gives "a", "" and "b".
  std::vector<std::string> cells(row.cells.begin() + 1, row.cells.end());
  while (!cells.empty() && cells.back().empty()) cells.pop_back();
  return cells;
}

// Splits the suffix from the base: "int[]" is a List of "int", "int?" an Optional "int". Text
// without a suffix becomes the base unchanged.
Type readType(std::string text) {
  if (text.ends_with("[]")) return {text.erase(text.size() - 2), Type::Shape::List};
  if (text.ends_with('?')) return {text.erase(text.size() - 1), Type::Shape::Optional};
  return {text};
}

class SheetReader {
 public:
  SheetReader(std::string_view csv, const Settings& settings) : csv_(readCsv(csv)), settings_(settings) {}

  // Works once per reader, because the result is moved out of sheet_ at the end.
  Sheet read() {
    reportCsvFault();
    for (const CsvRow& row : csv_) {
      if (row.cells.front() == "#record") readRecord(row);
    }
    readFields();
    readForm();
    if (const CsvRow* row = directive("#workbook"); row && row->cells.size() > 1) {
      sheet_.workbook = row->cells[1];
    }
    for (const CsvRow& row : csv_) {
      // The braces evaluate left to right, so a bad key is reported before a bad cell. The row
      // joins sheet_.rows only afterwards, which lets readKey recognise the first one. A # row
      // with an unknown name is passed over here too.
      if (!isDirective(row)) sheet_.rows.push_back({readKey(row), readCells(row)});
    }
    return std::move(sheet_);
  }

 private:
  // The pointer leads into csv_, which is const and so keeps it valid for the reader's lifetime.
  // Null means there is no such row; a second one throws.
  const CsvRow* directive(const std::string& name) const {
    const CsvRow* found = nullptr;
    for (const CsvRow& row : csv_) {
      if (row.cells.front() != name) continue;
      if (found) throw SheetError(row.line, "", "a second " + name + " row");
      found = &row;
    }
    return found;
  }

  const CsvRow& requiredDirective(const std::string& name) const {
    const CsvRow* row = directive(name);
    if (!row) throw SheetError(1, "", "the sheet has no " + name + " row");
    return *row;
  }

  // Looks for a fault on the last row alone and blames that row's last cell. Column numbers match
  // those of the #field row, whose cell 0 is "#field" itself, so cell 2 of a data row belongs to
  // names->cells[2]. Directive rows get no field name, as their cells are not field values.
  void reportCsvFault() const {
    if (csv_.empty() || csv_.back().fault.empty()) return;
    const CsvRow& row = csv_.back();
    const std::size_t column = row.cells.size() - 1;
    if (column == 0) throw SheetError(row.line, kKeyColumn, row.fault);
    const CsvRow* names = isDirective(row) ? nullptr : directive("#field");
    const bool named = names && column < names->cells.size();
    throw SheetError(row.line, named ? names->cells[column] : "", row.fault);
  }

  // Serves both the sheet's fields and a record's; names must be unique only within the list
  // passed in.
  static void addField(std::vector<Field>& fields, Field field, int line) {
    if (!isUsableName(field.name)) {
      throw SheetError(line, '"' + field.name + '"', "not a usable name");
    }
    if (std::any_of(fields.begin(), fields.end(),
                    [&](const Field& other) { return other.name == field.name; })) {
      throw SheetError(line, field.name, "the name is used twice");
    }
    fields.push_back(std::move(field));
  }

  void readRecord(const CsvRow& row) {
    const auto cells = argumentsOf(row);
    if (cells.size() < 2) {
      throw SheetError(row.line, "", "#record takes a name, then name:type for each field");
    }
    // The second test turns away names that Type does not take for a record, which would otherwise
    // be ambiguous as a field's type.
    if (!isUsableTypeName(cells.front()) || !Type{cells.front()}.isRecord()) {
      throw SheetError(row.line, "", '"' + cells.front() + "\" is not a usable record name");
    }
    const auto [record, added] = sheet_.records.try_emplace(cells.front());
    if (!added) throw SheetError(row.line, "", "a second record named " + cells.front());
    for (auto cell = cells.begin() + 1; cell != cells.end(); ++cell) {
      // "hp:int" splits into the name "hp" and the type "int". Without a colon the whole cell is
      // the name and the type is empty.
      const std::size_t colon = cell->find(':');
      const std::string name = cell->substr(0, colon);
      const Type type = readType(colon == std::string::npos ? "" : cell->substr(colon + 1));
      if (type.isRecord() || type.shape == Type::Shape::List) {
        throw SheetError(row.line, name, "a record's field is an int, a real or a text");
      }
      if (name == record->first) throw SheetError(row.line, name, "named like its own record");
      addField(record->second, {name, type, ""}, row.line);
    }
  }

  void readFields() {
    const CsvRow& nameRow = requiredDirective("#field");
    const CsvRow& typeRow = requiredDirective("#type");
    const CsvRow* noteRow = directive("#note");
    const auto names = argumentsOf(nameRow);
    auto types = argumentsOf(typeRow);
    auto notes = noteRow ? argumentsOf(*noteRow) : std::vector<std::string>();
    if (names.empty()) throw SheetError(nameRow.line, "", "no fields");
    if (types.size() > names.size()) throw SheetError(typeRow.line, "", "more types than fields");
    // Trailing empty cells were dropped, so types and notes can be shorter than names. Padding
    // them makes index i valid in all three; notes beyond the last field are cut off.
    types.resize(names.size());
    notes.resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      const Type type = readType(types[i]);
      addField(sheet_.fields, {names[i], type, notes[i]}, nameRow.line);
      // A record can be used only as a list, and only once its #record row has been read: with a
      // record Drop, "Drop[]" passes while "Drop" and "Drop?" do not.
      if (type.isRecord() && !(type.shape == Type::Shape::List && sheet_.records.contains(type.base))) {
        throw SheetError(typeRow.line, names[i], "unknown type \"" + types[i] + '"');
      }
    }
  }

  void readForm() {
    const CsvRow* row = directive("#constants");
    if (!row) return;
    const auto form = argumentsOf(*row);
    if (form == std::vector<std::string>{"number"}) {
      sheet_.form = Sheet::Form::Numbers;
    } else if (form == std::vector<std::string>{"name and number"}) {
      sheet_.form = Sheet::Form::NamesAndNumbers;
    } else {
      throw SheetError(row->line, "", R"(#constants is "number" or "name and number")");
    }
    // Compares the type as written, so "int?" and "int[]" are refused as well.
    if (argumentsOf(requiredDirective("#type")) != std::vector<std::string>{"int"}) {
      throw SheetError(row->line, "", "a sheet of constants has one field, an int");
    }
  }

  // readCell knows nothing of lines or fields, so its invalid_argument is rethrown here with both.
  Cell readField(const CsvRow& row, const std::string& text, const Field& field) const {
    try {
      return readCell(text, field.type, sheet_.records, settings_);
    } catch (const std::invalid_argument& fault) {
      throw SheetError(row.line, field.name, fault.what());
    }
  }

  Key readKey(const CsvRow& row) {
    const Field column{kKeyColumn, {"int"}, ""};
    const std::string& text = row.cells.front();
    if (text.empty()) throw SheetError(row.line, column.name, "the key is empty");
    if (sheet_.form != Sheet::Form::Table && !isUsableName(text)) {
      throw SheetError(row.line, column.name, '"' + text + "\" is not a usable name");
    }
    // The first key fixes the kind for the whole sheet. After "7", each key is read as an int;
    // after "sword", a later "7" is kept as text. In the constants forms keys are always text,
    // since a usable name cannot look like an integer.
    const bool integer =
        sheet_.rows.empty() ? looksLikeInteger(text) : std::holds_alternative<int>(sheet_.rows.front().key);
    Key key = integer ? Key(std::get<int>(readField(row, text, column).value)) : Key(text);
    // Remembers where each key was first seen, so that a duplicate's message can point back to
    // that line.
    const auto [first, added] = keyLines_.try_emplace(key, row.line);
    if (!added) {
      throw SheetError(row.line, column.name,
                       text + " is also the key of line " + std::to_string(first->second));
    }
    return key;
  }

  std::vector<Cell> readCells(const CsvRow& row) const {
    // Empty padding after the last field is allowed. fields.back() is valid because readFields
    // rejects a sheet without fields.
    if (argumentsOf(row).size() > sheet_.fields.size()) {
      throw SheetError(row.line, sheet_.fields.back().name, "the row has cells after this last field");
    }
    std::vector<Cell> cells;
    for (const Field& field : sheet_.fields) {
      // Each pass adds exactly one cell, so cells.size() is the field's index, and cell 0 is the
      // key: the second field reads column 2.
      const std::size_t column = cells.size() + 1;
      if (column < row.cells.size()) {
        cells.push_back(readField(row, row.cells[column], field));
      } else if (field.type.shape == Type::Shape::Optional) {
        // A row may stop short only where the remaining fields are Optional. An empty cell that is
        // present goes through readCell instead.
        cells.emplace_back();
      } else {
        throw SheetError(row.line, field.name, "the row has no cell for it");
      }
    }
    return cells;
  }

  const std::vector<CsvRow> csv_;
  // Held by reference, so the caller's settings must outlive the reader.
  const Settings& settings_;
  std::map<Key, int> keyLines_;
  Sheet sheet_;
};

}  // namespace

Sheet readSheet(std::string_view csv, const Settings& settings) { return SheetReader(csv, settings).read(); }

bool isUsableTypeName(std::string_view name) { return isUsableName(name) && !isAmong(kTakenTypeNames, name); }

}  // namespace sheet_export
