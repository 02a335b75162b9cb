#include <gtest/gtest.h>

#include "app/data/DumpData.h"
#include "app/exported_data/Zu4enum.h"
#include "tests/support/TestPlatform.h"

namespace app::data {
namespace {

using test::json;
using test::Lines;

class DumpDataTest : public testing::Test {
 protected:
  test::FakeSystem system;
  test::RecordingScreens screens;
  DumpData dump{system, screens};
};

TEST_F(DumpDataTest, NamesTheKindOfGameThatFailedItsCheck) {
  using namespace exported_data::Zu4enum;
  const std::pair<Value, std::string> cases[] = {{PUZZLE_PURPOSE_NORMAL_val, "冒险关卡"},
                                                 {PUZZLE_PURPOSE_ACTIVITY_val, "活动关卡"},
                                                 {PUZZLE_PURPOSE_WEEKLY_val, "周赛关卡"},
                                                 {PUZZLE_PURPOSE_ELITE_val, "精英关卡"},
                                                 {PUZZLE_PURPOSE_FLY_CHESS_val, "大富翁关卡"},
                                                 {PUZZLE_PURPOSE_MAZE_EXPEDITION_val, "蟠桃大会"},
                                                 {9999, "冒险关卡"},
                                                 {{}, "冒险关卡"}};
  system.debug = true;
  for (const auto& [type, name] : cases) {
    dump.CS_SVR_STRONG_CHECK_NTF(
        Value::record({{"Result", -3}, {"Type", type}, {"SvrSvnVersion", 1'400'000.0}}));
    EXPECT_EQ(std::exchange(screens.notices, {}),
              Lines{"后台校验不通过！: 前台库版本:136571 后台库版本:1400000 Type:" + name + " Result:-3"});
  }
}

TEST_F(DumpDataTest, ShowsNothingOutsideADebugBuildNorForAPassedCheck) {
  dump.CS_SVR_STRONG_CHECK_NTF(json(R"({"Result": 1})"));
  dump.CS_DEBUG_BOX_NTF(json(R"({"Description": "hidden"})"));
  system.debug = true;
  dump.CS_SVR_STRONG_CHECK_NTF(json(R"({"Result": 0})"));
  dump.CS_DEBUG_BOX_NTF(json(R"({"Description": " 100%s "})"));
  dump.CS_DEBUG_BOX_NTF(json(R"({"Description": ""})"));
  EXPECT_EQ(screens.notices, (Lines{"后台弹窗！=。=:  100%s ", "后台弹窗！=。=: "}));
}

}  // namespace
}  // namespace app::data
