/*
 * Checks the lookup of a bag item by its id, which is not the key of its row, and the id lists of
 * the collections, which are made of several ranges with gaps.
 */
#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include "app/lookup/BagItems.h"

namespace app::lookup {
namespace {

using exported_data::BagInfoConfig;

// Both ends of a run belong to it, so {1001, 1010} gives ten ids.
std::vector<int> idsOfRuns(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> ids;
  for (auto [first, last] : runs) {
    for (int id = first; id <= last; ++id) ids.push_back(id);
  }
  return ids;
}

TEST(BagItems, FindsAnItemByItsIdAndNotByItsKey) {
  const std::pair<int, int> keysById[] = {{22, 22}, {25, 23}, {1001, 52}, {2569, 718}};
  for (auto [id, key] : keysById) EXPECT_EQ(bagItemById(id), BagInfoConfig.find(key)) << id;
  // 23 and 718 are row keys, but no item has them as its id.
  for (int id : {0, 23, 30, 718, 1431, 2166}) EXPECT_EQ(bagItemById(id), nullptr) << id;
}

TEST(BagItems, ACollectionIsTheRealItemsOfAllItsRanges) {
  // The gaps count too: 1431 to 1433 and 1475 must not be listed.
  const std::pair<int, std::vector<int>> cases[] = {
      {1, idsOfRuns({{1001, 1010}})},
      {2, idsOfRuns({{1401, 1430}, {1434, 1474}, {1476, 1499}, {1701, 1800}, {2401, 2438}})},
      {3, idsOfRuns({{1801, 1827}})},
      {0, {}},
      {4, {}},  // a row's id, but no collection's
  };
  for (const auto& [collection, ids] : cases) EXPECT_EQ(bagCollectionItemIds(collection), ids) << collection;
}

}  // namespace
}  // namespace app::lookup
