/*
 * Checks that filling placeholders and reading integer lists treat awkward input strictly, using
 * tables of inputs and expected results.
 */
#include <gtest/gtest.h>

#include "app/lookup/Text.h"

namespace app::lookup {
namespace {

TEST(Text, FillsPlaceholdersBySubstitution) {
  // Each placeholder takes the next value: a "%s" that was put in is not filled again, and a third
  // %d stays.
  const std::pair<const char*, const char*> cases[] = {
      {"%s/%d", "7/%s"},       {"%03d and %.1f%%", "007 and %s%"},
      {"%d %d %d", "7 %s %d"}, {"100% %n%", "100% %n%"},
      {"%%d", "%d"},
  };
  for (auto [pattern, filled] : cases) EXPECT_EQ(fillPlaceholders(pattern, {"7", "%s"}), filled) << pattern;
}

TEST(Text, ReadsNumberListsWholeOrNotAtAll) {
  EXPECT_EQ(parseIntList("4,-5,11.0"), (std::vector{4, -5, 11}));
  EXPECT_EQ(parseIntList(""), std::vector<int>());
  for (const char* text : {"4,,5", "4,", "4;5", "1.5", "2147483648", "nan", " "}) {
    EXPECT_EQ(parseIntList(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace app::lookup
