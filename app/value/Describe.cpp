/*
 * Renders values as one-line text and substitutes parts of a text. describe() returns a top-level
 * text bare and sends every other kind through the recursive write(), which puts quotes around
 * nested texts.
 */
#include "app/value/Describe.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>
#include <utility>

namespace app {
namespace {

void write(std::ostream& out, const Value& value) {
  const char* separator = "";
  switch (value.kind()) {
    case Value::Kind::Nothing:
      out << "nothing";
      break;
    case Value::Kind::Boolean:
      out << (value == Value(true) ? "true" : "false");
      break;
    case Value::Kind::Integer:
      out << *value.integer();
      break;
    case Value::Kind::Real:
      // number() gives nothing for NaN, so NaN is put back here to be printed.
      out << value.number().value_or(NAN);
      break;
    case Value::Kind::Text:
      out << '"' << *value.text() << '"';
      break;
    case Value::Kind::List:
      out << '[';
      // The exchange yields "" before the first item and ", " before each later one.
      for (const Value& item : value.items()) write(out << std::exchange(separator, ", "), item);
      out << ']';
      break;
    case Value::Kind::Record:
      out << '{';
      for (const auto& [name, field] : value.fields()) {
        write(out << std::exchange(separator, ", ") << name << ": ", field);
      }
      out << '}';
      break;
  }
}

}  // namespace

std::string describe(const Value& value) {
  if (auto text = value.text()) return std::move(*text);
  std::ostringstream out;
  out.imbue(std::locale::classic());
  // Fifteen digits print 0.1 as 0.1; seventeen would show its binary rounding error.
  write(out << std::setprecision(15), value);
  return out.str();
}

std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
  // An empty part would be found at the same place forever, and the loop would never end.
  if (part.empty()) return std::string(text);
  std::string result;
  std::size_t from = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, from)) {
    result.append(text, from, at - from).append(replacement);
    // Searching resumes behind the match, so "aaa" with "aa" replaced by "b" becomes "ba".
    from = at + part.size();
  }
  return result.append(text, from);
}

}  // namespace app
