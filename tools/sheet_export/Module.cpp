/*
 * Writes a sheet that has been read as C++: a header and a source, both as text. A table gets a
 * row struct and an extern declaration in the header, and its constant arrays, the table itself
 * and a cast function in the source. A sheet of constants goes wholly into the header, and its
 * source does little more than include that. The small functions at the top turn cells into
 * literals and types into C++ types, and the writers build on them in that order.
 */
#include "tools/sheet_export/Module.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>

namespace sheet_export {
namespace {

/// Text that cannot end its comment, nor carry it on to the next line.
std::string comment(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](unsigned char c) { return c < ' ' || c == '\\' || c == '?'; }, ' ');
  return text;
}

std::string literal(int number) { return std::to_string(number); }

std::string literal(double number) {
  char digits[32];
  // to_chars gives the shortest digits that read back as the same double, and does not depend on
  // the locale.
  const std::string text(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
  // A whole number gets ".0", so 3 becomes 3.0 and stays a double; 1e+30 already is one.
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

/// All but plain ASCII is escaped, so the bytes do not depend on how a compiler reads its input.
std::string literal(const std::string& text) {
  std::ostringstream out;
  out << '"' << std::oct << std::setfill('0');
  for (const unsigned char c : text) {
    // Besides what would break the literal, question marks are escaped so that no trigraph can
    // form.
    if (c < ' ' || c > '~' || c == '"' || c == '\\' || c == '?') {
      // An octal escape ends after three digits, so the padding keeps a following digit apart: a
      // line break and then 1 become \0121. A hexadecimal escape would run on into it.
      out << '\\' << std::setw(3) << unsigned{c};
    } else {
      out << c;
    }
  }
  // The sv suffix takes the length from the literal, so a NUL inside the text does not cut it
  // short. The generated source must have the string_view literals in scope.
  return out.str() + "\"sv";
}

std::string scalarLiteral(const Cell& cell) {
  if (const auto* integer = std::get_if<int>(&cell.value)) return literal(*integer);
  if (const auto* real = std::get_if<double>(&cell.value)) return literal(*real);
  if (const auto* text = std::get_if<std::string>(&cell.value)) return literal(*text);
  // An absent cell arrives here, and so would a list, so callers must sort out lists first.
  return "std::nullopt";
}

std::string itemLiteral(const Cell& item) {
  const auto* cells = std::get_if<std::vector<Cell>>(&item.value);
  if (!cells) return scalarLiteral(item);
  // An inner row becomes a braced list in the order of the record's fields, which is the order of
  // the struct's members.
  std::string text = "{";
  for (const Cell& cell : *cells) text += scalarLiteral(cell) + ", ";
  return text + "}";
}

std::string baseType(const std::string& base) {
  if (base == "real") return "double";
  // A record's name is returned as it is, since its struct bears the same name.
  return base == "text" ? "std::string_view" : base;
}

std::string memberType(const Type& type) {
  // "struct" lets a field have the name of the record that it lists.
  if (type.isRecord()) return "std::span<const struct " + type.base + ">";
  if (type.shape == Type::Shape::Optional) return "std::optional<" + baseType(type.base) + ">";
  if (type.shape == Type::Shape::List) return "std::span<const " + baseType(type.base) + ">";
  return baseType(type.base);
}

void writeStruct(std::ostream& out, const std::string& name, const std::vector<Field>& fields) {
  out << "struct " << name << " {\n";
  for (const Field& field : fields) {
    out << "  " << memberType(field.type) << ' ' << field.name << ';';
    out << (field.note.empty() ? "" : "  ///< " + comment(field.note)) << '\n';
  }
  out << "};\n\n";
}

// Shared by the declaration in the header and the definition, so that the two cannot drift apart.
std::string castSignature(const std::string& name) {
  return "exported_data::ExportedRow cast(const " + name + "& row)";
}

// The generated function lists each field twice, as a member pointer and as a text. The text is
// the name from the sheet, so renaming a column changes both.
void writeCast(std::ostream& out, const std::string& name, const std::vector<Field>& fields) {
  out << castSignature(name) << " {\n  using namespace exported_data::ExportedDataBase;\n"
      << "  static constexpr exported_data::Field key2idx[] = {\n";
  for (const Field& field : fields) {
    out << "      field<" << name << ", &" << name << "::" << field.name << ">(\"" << field.name << "\"),\n";
  }
  out << "  };\n  return createCastFunc<" << name << ", key2idx>()(row);\n}\n";
}

/// Sheets that declare the very same record share it. Two that differ under one name cannot be included
/// together, and their inline namespaces keep the linker from giving one the other's schema.
void writeRecord(std::ostream& out, const std::string& folder, const std::string& name,
                 const std::vector<Field>& fields) {
  // The name spells out the whole schema, with a 0 after a type that is optional: in folder f, a
  // Goal with x:int and y:int? becomes f_Goal_x_int_y_int0. Notes are not part of it, so records
  // that differ only in their notes are shared, and the first one included is used.
  std::string layout = folder + '_' + name;
  for (const Field& field : fields) {
    layout += '_' + field.name + '_' + field.type.base + (field.type.shape == Type::Shape::One ? "" : "0");
  }
  out << "#ifndef RECORD_" << layout << "\n#define RECORD_" << layout << '\n';
  out << "inline namespace " << layout << " {\n";
  writeStruct(out, name, fields);
  // The cast is defined in the header, which several sources may include, so it has to be inline.
  out << "inline ";
  writeCast(out, name, fields);
  out << "}\n#endif\n\n";
}

/// The items of a constant array, one on a line.
struct Array {
  // Holds finished source text and not cells, so one type serves keys, rows and list items.
  std::string items;
  std::size_t size = 0;

  void add(const std::string& item) {
    items += "    " + item + ",\n";
    ++size;
  }

  void write(std::ostream& out, const std::string& type, const std::string& name) const {
    // The outer braces are for std::array and the inner ones for the array within it. An empty
    // array gets just the outer pair.
    out << "constexpr std::array<" << type << ", " << size << "> " << name << "{"
        << (size == 0 ? "" : "{\n" + items + "}") << "};\n\n";
  }
};

/// The items of all lists of one type stand in one array, into which the rows point.
void writeRows(std::ostream& out, const Sheet& sheet, const std::string& rowType,
               const std::string& keyType) {
  // Sorts the rows by key, integers by amount and texts by their bytes. Keys and rows are then
  // added in the same pass, so that the key at a position belongs to the row at that position. A
  // repeated key would keep only its last row, so keys must be unique by now.
  std::map<Key, const Row*> inKeyOrder;
  for (const Row& row : sheet.rows) inKeyOrder[row.key] = &row;

  Array keys;
  Array rows;
  std::map<std::string, Array> lists;
  for (const auto& [key, row] : inKeyOrder) {
    keys.add(std::visit([](const auto& value) { return literal(value); }, key));
    std::string cells;
    for (std::size_t i = 0; i < sheet.fields.size(); ++i) {
      const auto* items = std::get_if<std::vector<Cell>>(&row->cells[i].value);
      if (!items) {
        cells += scalarLiteral(row->cells[i]) + ", ";
        continue;
      }
      const std::string& base = sheet.fields[i].type.base;
      // Lists with the same base type share an array, even when they come from different columns.
      Array& list = lists[base];
      // The size before the items are added is where this list begins. If the first row holds
      // [4,5] and the second [6], the rows get an offset of 0 with 2 items and an offset of 2 with
      // 1 item. Adding the items first would shift each list past its own data.
      cells += "{kItems_" + base + ".data() + " + std::to_string(list.size) + ", " +
               std::to_string(items->size()) + "u}, ";
      for (const Cell& item : *items) list.add(itemLiteral(item));
    }
    rows.add('{' + cells + '}');
  }

  // The item arrays come first because the rows refer to them by name.
  for (const auto& [base, list] : lists) list.write(out, baseType(base), "kItems_" + base);
  keys.write(out, keyType, "kKeys");
  rows.write(out, rowType, "kRows");
}

void writeTable(std::ostream& header, std::ostream& source, const Sheet& sheet, const std::string& folder,
                const std::string& name) {
  // The first key decides for the whole table, so the keys must be of one kind. A sheet without
  // rows gets int keys.
  const bool textKeys = !sheet.rows.empty() && std::holds_alternative<std::string>(sheet.rows.front().key);
  const std::string keyType = baseType(textKeys ? "text" : "int");
  const std::string rowType = name + "Row";
  // Used for both the extern declaration and the definition. A const object is otherwise private
  // to its source file, and the declaration in the header is what makes it visible to others.
  const std::string table = "const exported_data::ExportedTable<" + rowType + ", " + keyType + "> " + name;

  header << "#include \"app/exported_data/ExportedDataBase.h\"\n\nnamespace app::" << folder << " {\n\n";
  // Records must come before the row struct. There, "struct Goal" has to find the record already
  // declared, or it would declare a new and incomplete type.
  for (const auto& [record, fields] : sheet.records) writeRecord(header, folder, record, fields);
  writeStruct(header, rowType, sheet.fields);
  header << castSignature(rowType) << ";\n\nextern " << table << ";\n\n}\n";

  source << "\n#include <array>\n\nnamespace app::" << folder << " {\nnamespace {\n\n"
         << "using namespace std::string_view_literals;\n\n";
  writeRows(source, sheet, rowType, keyType);
  // With constinit the table must be ready at compile time, so other static objects can use it
  // whatever the order in which they are set up.
  source << "}\n\nconstinit " << table << "{kKeys, kRows};\n\n";
  writeCast(source, rowType, sheet.fields);
  source << "\n}\n";
}

void writeConstants(std::ostream& header, const Sheet& sheet, const std::string& folder,
                    const std::string& name) {
  // With names, a row First,1 gives both First = "First" and First_val = 1. Without them it gives
  // just First = 1.
  const bool withNames = sheet.form == Sheet::Form::NamesAndNumbers;
  header << (withNames ? "#include <string_view>\n\n" : "") << "namespace app::" << folder << "::" << name
         << " {\n\n";
  for (const Row& row : sheet.rows) {
    // The key becomes an identifier, so it must be a text; std::get throws if it is a number.
    const auto& constant = std::get<std::string>(row.key);
    if (withNames) {
      header << "inline constexpr std::string_view " << constant << " = \"" << constant << "\";\n";
    }
    // Only the first cell is written, which is enough because a sheet of constants has one field.
    header << "inline constexpr int " << constant << (withNames ? "_val" : "") << " = "
           << scalarLiteral(row.cells.front()) << ";\n";
  }
  header << "\n}\n";
}

}  // namespace

Module writeModule(const Sheet& sheet, const std::string& folder, const std::string& name) {
  std::string banner = "// auto generated. do not modify.\n";
  // The workbook's name comes from the sheet, so it is cleaned like other comments before it goes
  // in front of the banner.
  if (!sheet.workbook.empty()) banner.insert(0, "// exported data from " + comment(sheet.workbook) + '\n');

  std::ostringstream header;
  std::ostringstream source;
  // Names are the designers' own, so the linter has no say in them.
  header << banner << "// NOLINTBEGIN\n#pragma once\n\n";
  // The source includes its own header first, so the header has to compile without help from other
  // includes.
  source << banner << "#include \"app/" << folder << '/' << name << ".h\"\n";
  if (sheet.form == Sheet::Form::Table) {
    writeTable(header, source, sheet, folder, name);
  } else {
    writeConstants(header, sheet, folder, name);
  }
  header << "// NOLINTEND\n";
  return {header.str(), source.str()};
}

}  // namespace sheet_export
