/*
 * Checks an ad model built straight from constructor arguments: a leading number, two preload
 * flags, four callbacks and two more flags. One test sends the same flag value through different
 * positions, the other calls the callbacks and compares the text they echo.
 */
#include <gtest/gtest.h>

#include "app/data_model/AD/LoadADDataModel.h"
#include "tests/support/TestPlatform.h"

namespace app::data_model {
namespace {

TEST(LoadADDataModel, ReducesThePreLoadFlagsButKeepsTheOthersAsTheyCome) {
  // For the preload flags just 1 and true count as set, so 2 and the text "1" give false; the
  // other two flags return the value unchanged, except that null becomes false.
  const std::tuple<Value, bool, Value> cases[] = {
      {1, true, 1},      {true, true, true},    {2, false, 2},     {0, false, 0},
      {"1", false, "1"}, {false, false, false}, {{}, false, false}};
  const auto flagsOf = [](const LoadADDataModel& ad) {
    return Value::Items{ad.isPreLoad(), ad.canPreLoad(), ad.isAdLandingPageOpen(), ad.isAdAgainRewardOpen()};
  };
  for (const auto& [flag, reduced, kept] : cases) {
    EXPECT_EQ(flagsOf(LoadADDataModel(7, flag, {}, {}, {}, {}, {}, flag, {})),
              (Value::Items{reduced, false, kept, false}));
    EXPECT_EQ(flagsOf(LoadADDataModel(7, {}, flag, {}, {}, {}, {}, {}, flag)),
              (Value::Items{false, reduced, false, kept}));
  }
}

TEST(LoadADDataModel, TakesItsCallbacksInTheOrderCloseErrorCachedShow) {
  const auto echo = [](const char* name) {
    return [name](const auto&... arguments) { return Value(name + describe(Value::list({arguments...}))); };
  };
  const LoadADDataModel ad(7, {}, {}, echo("close"), echo("error"), echo("cached"), echo("show"));
  EXPECT_EQ(ad.onAdClose(true, false, 3, 8), "close[true, false, 3, 8]");
  EXPECT_EQ(ad.onAdError(404, "gone"), R"(error[404, "gone"])");
  EXPECT_EQ(ad.onAdCached(8), "cached[8]");
  EXPECT_EQ(ad.onAdShow(8), "show[8]");

  const LoadADDataModel bare(7);
  // Items(4) is four null values, so calling a callback that was not given returns null and does
  // not fail.
  EXPECT_EQ((Value::Items{bare.onAdClose(true, false, 3, 7), bare.onAdError(404, {}), bare.onAdCached(7),
                          bare.onAdShow(7)}),
            Value::Items(4));
  EXPECT_FALSE(bare.isEmbeddedH5());
}

}  // namespace
}  // namespace app::data_model
