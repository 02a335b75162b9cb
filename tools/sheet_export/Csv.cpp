/*
 * Splits CSV text into rows of cells, keeping for each row the line on which it begins. A small
 * reader eats the text from the front: a row asks for cells, each quoted or plain, and then for a
 * line end. The first fault is stored in its row and ends the reading, since where the next cell
 * begins is then uncertain.
 */
#include "tools/sheet_export/Csv.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace sheet_export {
namespace {

bool isUtf8(std::string_view text) {
  // The least code point that needs 1, 2, 3 or 4 bytes. The bytes C0 AF give 0x2F, below 0x80, and
  // are refused as overlong.
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length: E9 is 11101001, so three bytes. A
    // single leading one marks a continuation byte, which cannot come first.
    const std::size_t length = lead < 0x80 ? 1 : std::countl_one(lead);
    if (lead >= 0x80 && (length < 2 || length > 4 || length > text.size())) return false;
    char32_t point = lead & (0x7F >> length);
    for (const char next : text.substr(1, length - 1)) {
      if ((next & 0xC0) != 0x80) return false;
      point = point << 6 | (next & 0x3F);
    }
    if (point < kLeastOfLength[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return false;
    }
    text.remove_prefix(length);
  }
  return true;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) { skip("\xEF\xBB\xBF"); }

  bool atEnd() const { return rest_.empty(); }

  CsvRow readRow() {
    CsvRow row;
    // Taken before the cells are read, as a quoted cell may move `line_` on.
    row.line = line_;
    do {
      // A quote counts only at the start of a cell; further on in a plain cell it is an ordinary
      // character.
      row.cells.push_back(skip("\"") ? readQuoted(row.fault) : readPlain());
      if (row.fault.empty() && !isUtf8(row.cells.back())) row.fault = "invalid UTF-8";
    } while (row.fault.empty() && skip(","));
    // "\r\n" is tried before "\r", or the left-over "\n" would count as one more line.
    const bool rowEnds = atEnd() || skip("\r\n") || skip("\n") || skip("\r");
    if (row.fault.empty() && !rowEnds) row.fault = "text after the closing quote";
    ++line_;
    return row;
  }

 private:
  bool skip(std::string_view prefix) {
    if (!rest_.starts_with(prefix)) return false;
    rest_.remove_prefix(prefix.size());
    return true;
  }

  std::string_view takeUntil(std::string_view stops) {
    // Without a stop character this takes the whole rest.
    const std::string_view taken = rest_.substr(0, rest_.find_first_of(stops));
    rest_.remove_prefix(taken.size());
    line_ += static_cast<int>(std::count(taken.begin(), taken.end(), '\n'));
    return taken;
  }

  std::string readPlain() { return std::string(takeUntil(",\r\n")); }

  std::string readQuoted(std::string& fault) {
    // A doubled quote stands for one quote and the cell goes on: a""b gives a"b.
    std::string cell(takeUntil("\""));
    while (skip("\"\"")) cell.append("\"").append(takeUntil("\""));
    if (!skip("\"")) fault = "unclosed quote";
    return cell;
  }

  std::string_view rest_;
  int line_ = 1;
};

}  // namespace

std::vector<CsvRow> readCsv(std::string_view text) {
  std::vector<CsvRow> rows;
  for (Reader reader(text); !reader.atEnd() && (rows.empty() || rows.back().fault.empty());) {
    CsvRow row = reader.readRow();
    const bool blank =
        std::all_of(row.cells.begin(), row.cells.end(), [](auto& cell) { return cell.empty(); });
    // A row of only empty cells is dropped, but its lines have been counted. With a fault it is
    // kept, so that the fault gets reported.
    if (!blank || !row.fault.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace sheet_export
