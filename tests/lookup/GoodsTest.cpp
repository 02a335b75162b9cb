/*
 * Checks the ways into the goods sheet: by entry id, by address and by bag item, and the reward
 * made from an entry. An address is type, sub type and goods id together, and it may fit several
 * entries.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/lookup/Goods.h"

namespace app::lookup {
namespace {

using exported_data::GoodsInfo;

TEST(Goods, FindsAnEntryByItsIdWhereIdsStandOutOfOrder) {
  // Row 192 holds id 5035 and the later row 481 holds 228, so a binary search over the rows could
  // miss entries.
  const std::pair<int, int> keysById[] = {{1001, 1},    {5035, 192},  {228, 481},
                                          {12115, 916}, {11001, 930}, {14892, 2174}};
  for (auto [id, key] : keysById) EXPECT_EQ(goodsById(id), GoodsInfo.find(key)) << id;
  for (int id : {0, 1, 1024, 6000, 12120}) EXPECT_EQ(goodsById(id), nullptr) << id;
}

TEST(Goods, AnAddressNamesNoneOneOrTwoEntries) {
  // All three numbers must agree: bag item 1436 is found with goods id 1436 but not with 0.
  const std::pair<GoodsAddress, std::vector<int>> cases[] = {
      {{0, 0, 0}, {1003}},
      {{0, 3, 0}, {2003}},
      {{0, 24, 10}, {}},
      {{9, 0, 0}, {}},
      {{15, 1747, 0}, {14351, 14366}},
      {{15, 1436, 0}, {}},
      {{15, 1436, 1436}, {5053}},
  };
  for (const auto& [address, expected] : cases) {
    std::vector<int> ids;
    for (const auto* goods : goodsByAddress(address)) ids.push_back(goods->Id);
    EXPECT_EQ(ids, expected) << address.GoodsType << '/' << address.GoodsSubType << '/' << address.GoodsId;
  }
}

TEST(Goods, ABagItemResolvesToBagGoodsOnly) {
  // 11 is also a pet, a seed and a coupon; 2145 also an outfit, and its goods id is not 0; 1747 is doubled.
  const std::pair<int, int> entriesByItem[] = {{2344, 14441}, {11, 2030}, {2145, 13032}, {1747, 14351}};
  for (auto [item, entry] : entriesByItem) EXPECT_EQ(goodsOfBagItem(item), goodsById(entry)) << item;
  // Other kinds have all of these sub types.
  for (int item : {0, 23, 100, 2166}) EXPECT_EQ(goodsOfBagItem(item), nullptr) << item;
}

TEST(Goods, ARewardCarriesTheEntrysWholeAddress) {
  const auto* giftBox = goodsById(2031);
  ASSERT_NE(giftBox, nullptr);
  // The reward's ID is the goods id 2142, not the entry's own id 2031.
  EXPECT_EQ(makeRewardItem(*giftBox, 10), (RewardItem{.Type = 30, .SubType = 100, .ID = 2142, .Num = 10}));
}

}  // namespace
}  // namespace app::lookup
