/*
 * Checks that classic items and their shop rows are found by item id, and that only existing items
 * get a goods address. Row keys and item ids differ, so each lookup has to compare the id field.
 */
#include <climits>

#include <gtest/gtest.h>

#include "app/lookup/ClassicItems.h"

namespace app::lookup {
namespace {

TEST(ClassicItems, ItemAndShopRowAreFoundByItemIdAndNotByRowKey) {
  for (int id = 1; id <= 8; ++id) {
    ASSERT_TRUE(classicItemById(id) && classicItemShopRow(id)) << id;
    EXPECT_EQ(classicItemById(id)->Id, id);
    EXPECT_EQ(classicItemShopRow(id)->ItemId, id);
  }
  // Item 6 stands in row 1.
  EXPECT_EQ(classicItemById(6), exported_data::ItemData.find(1));
  EXPECT_EQ(classicItemShopRow(5)->Price[1], 708);  // not the usual four fifths of its first price
}

TEST(ClassicItems, OnlyARealItemHasAGoodsAddress) {
  // The goods id is the item id less one. For INT_MIN that subtraction would overflow, so the
  // range has to be checked first.
  EXPECT_EQ(classicItemAddress(1), (GoodsAddress{0, 3, 0}));
  EXPECT_EQ(classicItemAddress(8), (GoodsAddress{0, 3, 7}));
  for (int missing : {0, 9, INT_MIN}) EXPECT_EQ(classicItemAddress(missing), std::nullopt) << missing;
}

TEST(ClassicItems, RandomItemsOpenAtLevelTwo) {
  EXPECT_FALSE(classicRandomItemsOpenAt(1));
  EXPECT_TRUE(classicRandomItemsOpenAt(2));
}

}  // namespace
}  // namespace app::lookup
