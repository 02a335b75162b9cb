/*
 * Checks the error code sheet itself: messages come back unchanged, unknown codes find no row, and
 * each row's popup kind and quoted code fit its own number.
 */
#include <climits>
#include <string>

#include <gmock/gmock.h>

#include "app/exported_data/ErrorCode.h"

namespace app::lookup {
namespace {

using exported_data::ErrorCode;

TEST(ErrorCode, AnswersTheMessageAsStored) {
  // The texts of 79005 and 87005 differ only in their dots, three full stops against a single
  // ellipsis character.
  const std::pair<int, const char*> cases[] = {
      {0, "成功"},
      {-50020, "抽奖达到上限"},
      {-50014, "配置错误"},
      {50014, "已完成过引导"},
      {39036, "加速道具配置错误, 加速失败"},
      {79005, "服务器正忙，请稍后重试..."},
      {87005, "服务器正忙，请稍后重试…"},
      {105007, "已成功助力，请勿重试"},
      {1550069, "不满足家族最新加入条件，试试加入别的家族吧~"},
  };
  for (auto [code, message] : cases) {
    const auto* row = ErrorCode.find(code);
    ASSERT_TRUE(row) << code;
    EXPECT_EQ(row->text, message);
  }
}

TEST(ErrorCode, HasNoCatchAllRow) {
  // A code without a row gives null, so a caller needs a text of its own for it.
  for (int code : {INT_MIN, -50021, -218, -217, -136, -1, 1, 10003, 39016, 44004, 52029, 71001, 155001,
                   1550070, INT_MAX}) {
    EXPECT_FALSE(ErrorCode.find(code)) << code;
  }
}

TEST(ErrorCode, PopupKindFollowsTheFeature) {
  for (const auto& row : ErrorCode) {
    // Codes come in blocks of a thousand: 39036 / 1000 is 39, which means kind 1.
    const int block = row.errorcode / 1000;
    const int kind = block == 39 ? 1 : block == 42 || block == 44 ? 2 : 0;
    EXPECT_EQ(row.csdType, kind) << row.errorcode;
  }
}

// Rows get made by copying a neighbour, and then send customer service after the wrong code.
TEST(ErrorCode, ARowNamesOnlyItsOwnCode) {
  for (const auto& row : ErrorCode) {
    EXPECT_EQ(ErrorCode.keyOf(row), row.errorcode);
    // Five digits in a row count as a quoted code, and the text must then end with the row's own
    // code in full-width brackets.
    if (testing::Value(std::string(row.text), testing::ContainsRegex("[0-9]{5}"))) {
      EXPECT_TRUE(row.text.ends_with("（" + std::to_string(row.errorcode) + "）")) << row.errorcode;
    }
  }
}

}  // namespace
}  // namespace app::lookup
