/*
 * Checks tables compiled in from sample sheets, from the stored values up to access by column
 * name. Iteration and find work on typed rows, and the tests compare both with what the sheets are
 * expected to hold. cast wraps a typed row so that its cells can be read by name or by position,
 * each cell being a variant that holds Absent where there is no value. The tables are constant and
 * shared, so the tests depend on no order.
 */
#include <climits>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/exported_data/CoreMsgConfig.h"
#include "app/exported_data/GameMode.h"
#include "app/exported_data/SampleDense.h"
#include "app/exported_data/SampleEmpty.h"
#include "app/exported_data/SampleNamed.h"
#include "app/exported_data/SampleSparse.h"
#include "app/exported_data/SampleTexts.h"
#include "app/exported_data/SampleTypes.h"

namespace app::exported_data {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

bool isAbsent(const Cell& cell) { return std::holds_alternative<Absent>(cell); }

// Copies the items out of the view; an empty list gives an empty vector. Texts are copied as views
// that still point into the table.
template <class T>
std::vector<T> itemsOf(std::span<const T> list) {
  return {list.begin(), list.end()};
}

/// The keys in the order of iteration. Each must lead back to its very row.
template <class Row, class Key>
std::vector<Key> keysOf(const ExportedTable<Row, Key>& table) {
  std::vector<Key> keys;
  for (const Row& row : table) {
    keys.push_back(table.keyOf(row));
    // Compares addresses, not contents, so finding an equal copy or a duplicate row would not do.
    EXPECT_EQ(table.find(keys.back()), &row);
  }
  EXPECT_EQ(table.size(), keys.size());
  return keys;
}

// This sheet is saved as a spreadsheet program would: a byte order mark, CRLF, padding and blank rows.
TEST(ExportedTable, AnyTextSurvivesExactly) {
  std::vector<std::string_view> texts;
  for (const auto& row : SampleTexts) texts.push_back(row.Text);
  // The comparison covers spaces, control characters and line breaks inside a cell, and "007" must
  // stay text. The backslash in ?\?/ keeps the compiler from reading a trigraph.
  EXPECT_EQ(texts,
            (std::vector<std::string_view>{
                "", R"(say "hi", then go)", R"(C:\new\123\)", "one\ntwo\r\n\r\n#three\r", "  both ends\t ",
                "\u00a0钻石\u3000😀\u00a0", "?\?/ */ // %s%n \\u0041", "é1\t7", "007", "\"", "last"}));
}

TEST(ExportedTable, HoldsEveryType) {
  const SampleTypesRow& full = *SampleTypes.find(1);
  EXPECT_EQ(full.Int, INT_MAX);
  EXPECT_EQ(full.Real, 0.1);
  EXPECT_THAT(itemsOf(full.Ints), ElementsAre(3, -7));
  EXPECT_THAT(itemsOf(full.Reals), ElementsAre(1.0, 2.5e-300));
  // The sv suffix gives the last text its full length; as a plain literal it would end at its
  // leading NUL.
  EXPECT_THAT(itemsOf(full.Texts), ElementsAre("x", "", "\0\",\n"sv));
  EXPECT_THAT(itemsOf(full.Prize), ElementsAre(testing::FieldsAre(22, "金币", 0.25),
                                               testing::FieldsAre(INT_MIN, "b", std::nullopt)));
  EXPECT_THAT(itemsOf(full.MoreInts), ElementsAre(9));
  EXPECT_EQ(full.MaybeInt, INT_MIN);
  EXPECT_EQ(full.MaybeReal, 1e21);
  EXPECT_EQ(full.MaybeText, "b");

  const SampleTypesRow& empty = *SampleTypes.find(2);
  EXPECT_EQ(empty.Int, INT_MIN);
  EXPECT_EQ(empty.Real, -3);
  EXPECT_TRUE(empty.Text.empty() && empty.Ints.empty() && empty.Prize.empty());
  EXPECT_THAT(itemsOf(empty.MoreInts), ElementsAre(10, 11));
  // This tests whether the optionals hold a value, not what it is, so a stored 0 or empty text
  // would fail here too.
  EXPECT_FALSE(empty.MaybeInt || empty.MaybeReal || empty.MaybeText);

  EXPECT_EQ(SampleTypes.find(3)->Real, std::numeric_limits<double>::max());
}

TEST(ExportedTable, FindsRowsByEveryKindOfKey) {
  EXPECT_THAT(keysOf(SampleDense), ElementsAre(0, 1, 2));
  // The keys next to both ends and the extremes of int must give null rather than reach outside
  // the rows.
  for (const int key : {INT_MIN, -1, 3, INT_MAX}) EXPECT_EQ(SampleDense.find(key), nullptr) << key;

  EXPECT_THAT(keysOf(SampleSparse), ElementsAre(INT_MIN, -3, 0, 2, 40, INT_MAX));
  EXPECT_EQ(SampleSparse.find(-3)->Text, "minus three");
  // These keys lie in the gaps between rows, each right beside an existing key.
  for (const int key : {INT_MIN + 1, -1, 1, 41}) EXPECT_EQ(SampleSparse.find(key), nullptr) << key;

  // Names are in byte order: digits, capitals, small letters, then characters outside ASCII.
  EXPECT_THAT(keysOf(SampleNamed), ElementsAre("10", "Release", "a \"b\", c", "release", "正式"));
  EXPECT_EQ(SampleNamed.find("正式")->Number, 2);
  // A lookup needs the whole name: "rel" is a beginning of a key, "release " has a space too many,
  // and \xFF sorts behind every key.
  for (const char* key : {"", "rel", "release ", "\xFF"}) EXPECT_EQ(SampleNamed.find(key), nullptr) << key;

  EXPECT_THAT(keysOf(SampleEmpty), ElementsAre());
  EXPECT_EQ(SampleEmpty.find(0), nullptr);
}

TEST(Cast, ReadsByNameAndByPositionThroughEachTablesOwnSchema) {
  const ExportedRow row = cast(*SampleDense.find(1));
  EXPECT_EQ(std::get<int>(row["GameNum"]), 20);
  EXPECT_EQ(std::get<int>(row[1]), 200);
  // An empty list is a cell of size 0, which is different from Absent.
  EXPECT_EQ(std::get<ExportedRows>(row[4]).size(), 0);
  for (const char* name : {"", "gameNum", "Game", "Text"}) EXPECT_TRUE(isAbsent(row[name])) << name;
  // Positions count from 1, so 0 is as far outside as 5.
  for (const int position : {INT_MIN, -1, 0, 5, INT_MAX}) EXPECT_TRUE(isAbsent(row[position])) << position;

  // Both tables have a column of this name, and each row must be read through its own table's
  // columns.
  EXPECT_EQ(std::get<int>(cast(*SampleSparse.find(40))["Int"]), 1);
  EXPECT_EQ(std::get<int>(cast(*SampleTypes.find(1))["Int"]), INT_MAX);
}

TEST(Cast, ReadsListsInnerRowsAndShortRows) {
  const SampleTypesRow& full = *SampleTypes.find(1);
  // The same data pointer shows that the cell views the table's list and does not copy it.
  EXPECT_EQ(std::get<std::span<const int>>(cast(full)["Ints"]).data(), full.Ints.data());
  EXPECT_EQ(std::get<double>(cast(full)["MaybeReal"]), 1e21);

  const auto prizes = std::get<ExportedRows>(cast(full)["Prize"]);
  ASSERT_EQ(prizes.size(), 2);
  EXPECT_EQ(std::get<double>(prizes[0]["Share"]), 0.25);
  // Inner rows are counted from 0 but their columns from 1, so this is the second prize's second
  // column.
  EXPECT_EQ(std::get<std::string_view>(prizes[1][2]), "b");
  EXPECT_TRUE(isAbsent(prizes[1]["Share"]));
  // "Int" is a column of the outer row, and an inner row does not fall back on it.
  EXPECT_TRUE(isAbsent(prizes[1]["Int"]));

  const ExportedRow shortRow = cast(*SampleTypes.find(3));
  // A stored 0 is a value, while the empty cell below reads as Absent.
  EXPECT_EQ(std::get<int>(shortRow["MaybeInt"]), 0);
  EXPECT_TRUE(isAbsent(shortRow["MaybeReal"]));
  EXPECT_TRUE(isAbsent(shortRow[11]));
}

// Both tables must share one type for their prizes, so code written for one list accepts the
// other.
static_assert(std::is_same_v<decltype(SampleDenseRow::Prize), decltype(SampleTypesRow::Prize)>);

static_assert(GameMode::NONE == "NONE" && GameMode::NONE_val == 0 && GameMode::PeakCompetitionAct_val == 36);
static_assert(CoreMsgConfig::CustomEvents_Begin == 10000 && CoreMsgConfig::CustomEvents_UIToolClick == 10200);

}  // namespace
}  // namespace app::exported_data
