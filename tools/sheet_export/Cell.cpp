/*
 * Turns the text of one cell into a Cell according to its column's type. Plain cells go straight
 * to the scalar reader, and list cells are parsed as JSON, whose items and inner rows end up in
 * the same scalar reader, so the same limits hold in both. Whatever does not fit throws
 * std::invalid_argument, and an inner row adds the name of its field to the text on the way out.
 */
#include "tools/sheet_export/Cell.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace sheet_export {
namespace {

using Json = nlohmann::json;

template <class Number>
Number readNumber(const std::string& text, const std::string& typeName) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Text left over after the number makes it unfit: for an int, "1.5" stops at the point.
  // from_chars takes no leading space or plus sign either, so these fail here too.
  if (error == std::errc::invalid_argument || stop != end) {
    throw std::invalid_argument('"' + text + "\" is not of type " + typeName);
  }
  // from_chars reads "nan" and "inf" as doubles, so they must be turned away separately.
  if (error != std::errc() || !std::isfinite(number)) {
    throw std::invalid_argument(text + " is out of range for " + typeName);
  }
  return number;
}

std::string withSettings(std::string text, const Settings& settings) {
  for (const auto& [name, value] : settings) {
    const std::string mark = '@' + name + '@';
    // The search goes on behind the inserted value, so a value that holds its own mark does not
    // loop forever. A mark for a name later in the map's order is still filled, as each setting
    // runs over the whole text.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
      text.replace(at, mark.size(), value);
    }
  }
  return text;
}

Cell readScalar(const std::string& text, const std::string& base, const Settings& settings) {
  if (base == "int") return {readNumber<int>(text, base)};
  if (base == "real") return {readNumber<double>(text, base)};
  return {withSettings(text, settings)};
}

Cell readItem(const Json& item, const Type& type, const Settings& settings) {
  // A null stands for an absent cell only in an optional field. In a list of scalars it goes on to
  // the check below and is refused.
  if (item.is_null() && type.shape == Type::Shape::Optional) return {};
  if (type.base == "text" ? !item.is_string() : !item.is_number()) {
    throw std::invalid_argument(std::string("found ") + item.type_name() + " in place of " + type.base);
  }
  // A number is written out again and read as text, so the int rules apply: 1.5 is refused and
  // 2147483648 is out of range.
  return readScalar(item.is_string() ? item.get<std::string>() : item.dump(), type.base, settings);
}

Cell readRecord(const Json& item, const std::vector<Field>& fields, const Settings& settings) {
  if (!item.is_array() || item.size() > fields.size()) {
    throw std::invalid_argument("each inner row must be a list of " + std::to_string(fields.size()) +
                                " cells");
  }
  // Inner rows may stop early, and the cells they lack read as null. With the fields x:int and
  // y:int?, [3] gives 3 and an absent y, while [] fails at x.
  const Json absent;
  std::vector<Cell> cells;
  for (const Field& field : fields) {
    try {
      cells.push_back(
          readItem(cells.size() < item.size() ? item[cells.size()] : absent, field.type, settings));
    } catch (const std::invalid_argument& fault) {
      throw std::invalid_argument("inner field " + field.name + ": " + fault.what());
    }
  }
  return {std::move(cells)};
}

}  // namespace

Cell readCell(const std::string& text, const Type& type, const Records& records, const Settings& settings) {
  // Only an optional cell may be absent. An empty cell of type text is an empty text.
  if (type.shape == Type::Shape::Optional && text.empty()) return {};
  if (type.shape != Type::Shape::List) return readScalar(text, type.base, settings);

  // With exceptions off, malformed JSON gives a discarded value, which is no array and so falls to
  // the check below.
  const Json list = Json::parse(text, nullptr, false);
  // The JSON parser takes a NUL for the end of its input.
  if (!list.is_array() || text.find('\0') != std::string::npos) {
    throw std::invalid_argument("not a JSON list");
  }
  std::vector<Cell> items;
  for (const Json& item : list) {
    // The record's name must be in `records`: `at` would otherwise throw std::out_of_range and not
    // the promised fault.
    items.push_back(type.isRecord() ? readRecord(item, records.at(type.base), settings)
                                    : readItem(item, type, settings));
  }
  return {std::move(items)};
}

}  // namespace sheet_export
