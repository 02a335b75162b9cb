/*
 * Pins down the rules of the dynamic Value type and of the helpers for text and numbers beneath
 * it. The tests on Value cover shared lists and records, harmless access to what is missing, loops
 * over changing lists, and exact conversion and comparison of numbers. The others cover the
 * parsing of numeric text, arithmetic that stops at the limits of 64 bits, and text replacement.
 * Most tests walk a table of cases and name the failing one in the message.
 */
#include <array>
#include <cmath>
#include <limits>
#include <locale>
#include <tuple>

#include <gtest/gtest.h>

#include "app/value/Describe.h"
#include "app/value/NumericText.h"
#include "app/value/Saturating.h"
#include "app/value/Value.h"
#include "tests/support/TestPlatform.h"

namespace app {
namespace {

using test::json;

constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
constexpr auto kNone = std::nullopt;

// Reading a field gives a handle to the same record, not a copy. So the changes made through
// `inner` show in `record`, and also in the list that holds it.
TEST(Value, ACopyOfAListOrRecordIsTheSameObject) {
  const Value record = json(R"({"inner": {"a": 1, "b": 2}, "list": [1, 2]})");
  const Value inner = record["inner"];
  inner.set("a", "changed");
  // Setting a field to nothing removes it, which is why b is gone from the expected text.
  inner.set("b", Value());
  // Places count from 1, so this replaces the 2 and not an item after it.
  record["list"].setAt(2, inner);
  record["list"].append(true);
  record.orEmptyRecord().set("new", 0.5);
  EXPECT_EQ(describe(record), R"({inner: {a: "changed"}, list: [1, {a: "changed"}, true], new: 0.5})");
  EXPECT_EQ(record["list"].at(2), inner);
}

TEST(Value, WhatIsMissingOrOfAnotherKindReadsAsNothingAndTakesNoWrite) {
  // One value of each kind. The list has one item and the record lacks "a", so the reads below
  // miss in these two as well.
  for (const Value& value :
       {Value(), Value(true), Value(3), Value("abc"), json("[7]"), json(R"({"b": 1})")}) {
    const std::string before = describe(value);
    SCOPED_TRACE(before);
    EXPECT_TRUE(value["a"]["b"].at(1).isNothing());
    // For the list [7] these are all outside: place 0 is before the first item, and writing to
    // place 2 must not make the list longer.
    for (const std::int64_t place : {kLeast, std::int64_t{0}, std::int64_t{2}, kMost}) {
      EXPECT_TRUE(value.at(place).isNothing());
      value.setAt(place, 1);
    }
    if (!value.isRecord()) {
      value.set("a", 1);
      EXPECT_TRUE(value.fields().empty());
      // What is not a record gives an empty one to read from, and is itself left as it was.
      EXPECT_EQ(describe(value.orEmptyRecord()), "{}");
    }
    if (!value.isList()) {
      value.append(1);
      EXPECT_EQ(value.size(), 0);
      EXPECT_TRUE(value.firstItems(1).empty());
    }
    EXPECT_EQ(describe(value), before);
  }
  EXPECT_EQ(Value(3).text(), kNone);
}

TEST(Value, ALoopSurvivesChangesToItsList) {
  Value list = json("[1, 2, 3]");
  // The loop must run over the items as they were at its start. Otherwise each append would give
  // it one more item to visit and it would not end.
  for (const Value& item : list.items()) list.append(item);
  EXPECT_EQ(describe(list), "[1, 2, 3, 1, 2, 3]");
  // The first pass overwrites `list` with the number 1, so the items being walked must stay alive
  // without it. The last item, 3, is what remains.
  for (const Value& item : list.items()) list = item;
  EXPECT_EQ(list, Value(3));
}

TEST(Value, GivesOnlyTheItemsThatAreClaimedAndThere) {
  const Value list = Value::list({1, 2, Value(), 4});
  // A claimed count may be a number or a numeric text. It is rounded down, so 1.9 gives one item,
  // and is held between 0 and the real size. Nothing and NaN count as 0.
  const std::pair<Value, std::size_t> cases[] = {{2, 2},  {"3", 3},     {1.9, 1}, {kMost, 4},
                                                 {-1, 0}, {Value(), 0}, {NAN, 0}, {1e300, 4}};
  for (const auto& [claimed, size] : cases) {
    EXPECT_EQ(list.firstItems(claimed).size(), size) << describe(claimed);
  }
  // The gap at place 3 ends this reading, although `firstItems` above counts it as an item.
  EXPECT_EQ(list.itemsBeforeGap(), (Value::Items{1, 2}));
}

TEST(Value, ReadsNumbersWithoutOverflowOrLostDigits) {
  const struct {
    Value value;
    std::optional<std::int64_t> integer;
    std::optional<int> smallInteger;
    std::optional<std::int64_t> roundedDown;
  } cases[] = {
      {-7, -7, -7, -7},
      {7.0, 7, 7, 7},
      {-2.5, kNone, kNone, -3},
      {"2.5", kNone, kNone, 2},
      {2147483648, 2147483648, kNone, 2147483648},
      {"9007199254740993", 9007199254740993, kNone, 9007199254740993},
      {kMost, kMost, kNone, kMost},
      {-0x1p63, kLeast, kNone, kLeast},
      {0x1p63, kNone, kNone, kMost},
      {"-9223372036854775809", kNone, kNone, kLeast},
      {-INFINITY, kNone, kNone, kLeast},
      {NAN, kNone, kNone, kNone},
      {true, kNone, kNone, kNone},
      {"seven", kNone, kNone, kNone},
  };
  // Rounding goes down and not toward zero: -2.5 gives -3. The text 9007199254740993 is 2^53 + 1,
  // which a double cannot hold, so it must be read as an integer directly. 2^63 is one more than
  // the largest integer, so it has no exact reading, but rounding down stops at the limit. NaN has
  // no place in the order and gives nothing.
  for (const auto& [value, integer, smallInteger, roundedDown] : cases) {
    SCOPED_TRACE(describe(value));
    EXPECT_EQ(value.integer(), integer);
    EXPECT_EQ(value.smallInteger(), smallInteger);
    EXPECT_EQ(value.roundedDown(), roundedDown);
  }
}

TEST(Value, NumbersAreEqualByAmountAndListsAndRecordsByIdentity) {
  const std::tuple<Value, Value, bool> cases[] = {
      {1, 1.0, true},
      {1, 1.5, false},
      {1, "1", false},
      {1, true, false},
      {Value(), false, false},
      {Value(), Value(), true},
      {9007199254740993, 9007199254740992.0, false},
      {Value::list(), Value::list(), false},
      {Value::record(), Value::record(), false},
  };
  // Turning 9007199254740993 into a double would make it equal to 9007199254740992.0, so the
  // comparison must not take that way. Two empty lists differ because they are two objects. Each
  // pair is tried both ways round, as the kinds of the two sides may take different paths.
  for (const auto& [a, b, equal] : cases) {
    EXPECT_EQ(a == b, equal) << describe(a) << ' ' << describe(b);
    EXPECT_EQ(b == a, equal) << describe(b) << ' ' << describe(a);
  }
}

TEST(NumericText, ReadsAWholeTextOrNothing) {
  // A leading zero does not mean octal, so 010 is ten, but 0x does mean hexadecimal, with the sign
  // in front of it.
  const std::pair<std::string_view, double> numbers[] = {{"12", 12},   {" \t-0.5\n", -0.5}, {"+3", 3},
                                                         {"010", 10},  {".5", 0.5},         {"1e3", 1000},
                                                         {"0x1F", 31}, {"-0X10", -16}};
  for (const auto& [text, number] : numbers) {
    EXPECT_EQ(parseNumber(text), number) << text;
    // Both readers must agree: "1e3" is the integer 1000, while ".5" is a number but no integer.
    EXPECT_EQ(parseInteger(text), wholeNumber(number)) << text;
  }
  using namespace std::string_view_literals;
  // The sv suffix keeps the NUL in "1\0" as part of the text, so a reader that stops at it would
  // wrongly accept the 1. The last text is made of full-width digits.
  const std::string_view others[] = {"",    " ",   "-",     "12a", "1 2",  "1,5",   "1e",    "--1",
                                     "inf", "nan", "1e999", "0x",  "0x-1", "0x1p3", "1\0"sv, "１２"};
  for (const std::string_view text : others) {
    EXPECT_EQ(parseNumber(text), kNone) << text;
    EXPECT_EQ(parseInteger(text), kNone) << text;
  }
}

TEST(NumericText, IgnoresTheLocale) {
  // In this locale "1.250" would mean 1250 and 1234.5 would be printed with a comma, so any use of
  // the global locale shows.
  struct Continental : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale takes ownership of the facet, so it is not deleted here.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Continental));
  EXPECT_EQ(parseNumber("1.250"), 1.25);
  EXPECT_EQ(describe(Value::list({1234567, 1234.5})), "[1234567, 1234.5]");
  // The global locale outlives the test and must be put back. The checks above use EXPECT, which
  // carries on after a failure, so this line is still reached.
  std::locale::global(before);
}

TEST(Saturating, StopsAtTheEndsOfTheRange) {
  const struct {
    // The least integer has no positive counterpart, so subtracting it cannot be done by adding
    // its negative. -2 - kLeast is 2^63 - 2, which still fits and equals kMost - 1, whereas 0 -
    // kLeast is one too large and stops at kMost.
    std::int64_t a, b, sum, difference;
  } cases[] = {{5, -7, -2, 12},
               {kMost, 1, kMost, kMost - 1},
               {kLeast, 1, kLeast + 1, kLeast},
               {kMost, -1, kMost - 1, kMost},
               {0, kLeast, kLeast, kMost},
               {-2, kLeast, kLeast, kMost - 1},
               {kLeast, kLeast, kLeast, 0}};
  for (const auto& [a, b, sum, difference] : cases) {
    EXPECT_EQ(saturatingAdd(a, b), sum) << a << ' ' << b;
    EXPECT_EQ(saturatingSubtract(a, b), difference) << a << ' ' << b;
  }
}

TEST(ReplaceAll, DoesNotSearchWhatItPutIn) {
  // In "aaa" the first two letters become one "a" and the search goes on after it, giving "aa";
  // searching again from the start would give "a". An empty part matches nothing, and so the text
  // stays as it is.
  const std::array<const char*, 4> cases[] = {{"a-b--", "-", "--", "a--b----"},
                                              {"aaa", "aa", "a", "aa"},
                                              {"abc", "", "x", "abc"},
                                              {"xax", "x", "", "a"}};
  for (const auto& [text, part, replacement, result] : cases) {
    EXPECT_EQ(replaceAll(text, part, replacement), result);
  }
}

}  // namespace
}  // namespace app
