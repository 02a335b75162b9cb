/*
 * Checks the lists of backgrounds, texts and pictures that a load type may show, and that their
 * ids exist in the pool sheets. A load type without a row has no pools.
 */
#include <gmock/gmock.h>

#include "app/exported_data/LoadingBgPoolConfig.h"
#include "app/exported_data/LoadingConfig.h"
#include "app/exported_data/LoadingImgPoolConfig.h"
#include "app/lookup/LoadingScreen.h"

namespace app::lookup {
namespace {

using namespace exported_data;

TEST(LoadingScreen, PoolsKeepTheirOrderAndRepeats) {
  const LoadingPools illustrated = loadingPoolsOf(10).value();
  EXPECT_THAT(std::span(illustrated.texts).first(4), testing::ElementsAre(1, 12, 2, 13));
  // Picture 13 is listed 18 times, so the ids must not be gathered in a set.
  EXPECT_EQ(std::ranges::count(illustrated.pictures, 13), 18);

  const LoadingPools plain = loadingPoolsOf(19).value();
  EXPECT_EQ(plain.backgrounds, (std::vector{4, 5, 6}));
  EXPECT_TRUE(plain.pictures.empty());

  EXPECT_FALSE(loadingPoolsOf(1));
}

TEST(LoadingScreen, EveryListedIdIsInItsPool) {
  for (const auto& row : LoadingConfig) {
    SCOPED_TRACE(row.LoadType);
    // A row whose lists cannot be read makes value() throw, which fails the test.
    const LoadingPools pools = loadingPoolsOf(row.LoadType).value();
    for (int id : pools.backgrounds) EXPECT_TRUE(LoadingBgPoolConfig.find(id)) << id;
    for (int id : pools.texts) EXPECT_TRUE(loadingTextId(id)) << id;
    for (int id : pools.pictures) EXPECT_TRUE(LoadingImgPoolConfig.find(id)) << id;
    // With pictures switched on there is one for each text, otherwise none.
    EXPECT_EQ(pools.pictures.size(), row.ImgShow == 1 ? pools.texts.size() : 0);
  }
}

TEST(LoadingScreen, ReadsBothFormsOfATextId) {
  // A plain whole number and one with a decimal point must both give an int.
  EXPECT_EQ(loadingTextId(11), 531250);
  EXPECT_EQ(loadingTextId(14), 531251);  // stored as "531251.0"
  EXPECT_FALSE(loadingTextId(32));
}

}  // namespace
}  // namespace app::lookup
