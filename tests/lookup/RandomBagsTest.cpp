/*
 * Checks that a random bag yields its own rows and their total weight, and that a goods address
 * leads to a bag only for a random pack.
 */
#include <cstddef>

#include <gtest/gtest.h>

#include "app/lookup/RandomBags.h"

namespace app::lookup {
namespace {

TEST(RandomBags, EachBagHasItsOwnRowsAndWeight) {
  // The entries of a bag have consecutive keys: bag 3 starts at 19 with 9 entries, so it ends at
  // 27, and bag 4 starts at 28.
  const struct {
    int bag;
    int firstKey;
    std::size_t entries;
    int weight;
  } cases[] = {{1, 1, 9, 4320},    {3, 19, 9, 4320},        {4, 28, 9, 4301},       {12, 100, 9, 773},
               {25, 217, 7, 4320}, {26, 224, 9, 1'000'000}, {29, 251, 9, 1'450'000}};
  for (const auto& c : cases) {
    const auto entries = randomBagEntries(c.bag);
    ASSERT_EQ(entries.size(), c.entries) << c.bag;
    int key = c.firstKey;
    for (const auto* entry : entries) EXPECT_EQ(entry->ID, key++) << c.bag;
    EXPECT_EQ(randomBagTotalWeight(c.bag), c.weight) << c.bag;
  }
  for (int missing : {0, 31}) {
    EXPECT_TRUE(randomBagEntries(missing).empty()) << missing;
    EXPECT_EQ(randomBagTotalWeight(missing), 0) << missing;
  }
}

TEST(RandomBags, OnlyARandomPackLeadsToABag) {
  // The bag id is the third field of the address. Bag 31 does not exist, and a dish with the same
  // 2 is no pack.
  EXPECT_EQ(randomBagOfPack({GOODS_TYPE_RANDOM_PACK, 0, 2}), 2);
  EXPECT_EQ(randomBagOfPack({GOODS_TYPE_RANDOM_PACK, 0, 31}), std::nullopt);
  EXPECT_EQ(randomBagOfPack({GOODS_TYPE_DISH, 0, 2}), std::nullopt);
}

}  // namespace
}  // namespace app::lookup
