/*
 * Checks how store products are found, by number or by store identifier. Several rows may share
 * one identifier, so that lookup returns a list, and the last test makes sure the choice among
 * them does not matter.
 */
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/lookup/StoreProducts.h"

namespace app::lookup {
namespace {

TEST(StoreProducts, NumbersCountFromZero) {
  ASSERT_NE(productByNumber(0), nullptr);
  EXPECT_EQ(productByNumber(0)->ProductName, "com.brontel.zuli.diamond_60");
  EXPECT_NE(productByNumber(39), nullptr);
  for (int missing : {-1, 40}) EXPECT_EQ(productByNumber(missing), nullptr) << missing;
}

TEST(StoreProducts, AnIdentifierMatchesWholeAndFindsAllItsRows) {
  // Neither the common prefix nor the bare ending may match. One identifier stands in two rows, 5
  // and 39, and both must come back in that order.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"com.brontel.zuli.diamond_730", {5, 39}},
      {"com.brontel.zuli.czlb_1", {14}},
      {"com.brontel.zuli.", {}},
      {"diamond_60", {}},
  };
  for (const auto& [identifier, expected] : cases) {
    std::vector<int> numbers;
    for (const auto* product : productsByStoreIdentifier(identifier)) numbers.push_back(product->Id);
    EXPECT_EQ(numbers, expected) << identifier;
  }
}

TEST(StoreProducts, APurchaseIsWorthTheSameWhicheverRowOfItsIdentifierIsTaken) {
  for (const auto& product : exported_data::IapProductData) {
    // front() needs a list that is not empty, which holds because the identifier comes from a row
    // of the same table. Rows that share an identifier must agree on Money, Price and Send.
    const auto* first = productsByStoreIdentifier(product.ProductName).front();
    EXPECT_EQ(std::tuple(product.Money, product.Price, product.Send),
              std::tuple(first->Money, first->Price, first->Send))
        << product.ProductName;
  }
}

}  // namespace
}  // namespace app::lookup
