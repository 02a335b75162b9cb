/*
 * Checks that an icon's file name is built from the three numbers of a goods address.
 */
#include <utility>

#include <gtest/gtest.h>

#include "app/lookup/GoodsAddress.h"

namespace app::lookup {
namespace {

TEST(GoodsAddress, IconNameSpellsTheAddressButNotABagItemsGoodsId) {
  // Furniture keeps its goods id 660 in the name, but bag item 1436 gets a 0 although its goods id
  // is 1436.
  const std::pair<GoodsAddress, const char*> cases[] = {
      {{GOODS_TYPE_ATTRIBUTE, GOODS_ATTR_HEART, 0}, "picc_0_0_0.png"},
      {{GOODS_TYPE_ATTRIBUTE, GOODS_ATTR_STAGE_ITEM, 11}, "picc_0_24_11.png"},
      {{GOODS_TYPE_FURNITURE, 0, 660}, "picc_22_0_660.png"},
      {{GOODS_TYPE_BAG_ITEM, 2344, 0}, "picc_15_2344_0.png"},
      {{GOODS_TYPE_BAG_ITEM, 1436, 1436}, "picc_15_1436_0.png"},
  };
  for (const auto& [address, icon] : cases) EXPECT_EQ(goodsIconName(address), icon);
}

}  // namespace
}  // namespace app::lookup
