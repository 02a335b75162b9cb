/*
 * Checks what fragments of a bag item can be exchanged for, and that the goods sheet tells players
 * the same. The first test pins single exchanges. The second walks all bag goods, looks up each
 * exchange by the sub type, which is the bag item's id, and compares name, number and amount with
 * the texts.
 */
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "app/lookup/BagItems.h"
#include "app/lookup/Fragments.h"
#include "app/lookup/Goods.h"

namespace app::lookup {
namespace {

TEST(Fragments, LeadToTheirToolResourcePrizeCouponOrPet) {
  // An exchange is the number of fragments needed, the target's address and the amount received: 5
  // fragments of 2349 give 1288 of {0, 1, 0}. The number is empty where none is known.
  const std::pair<int, FragmentExchange> cases[] = {
      {2340, {10, {0, 24, 9}, 1}},
      {2341, {10, {0, 24, 11}, 1}},
      {2349, {5, {0, 1, 0}, 1288}},
      {2361, {50, {26, 122, 0}, 1}},
      {2527, {std::nullopt, {10, 258, 0}, 1}},
      {2145, {std::nullopt, {2, 244, 0}, 1}},
  };
  for (const auto& [fragment, exchange] : cases) {
    EXPECT_EQ(exchangeOfFragment(fragment), exchange) << fragment;
  }
  for (int without : {0, 2330, 2331, 2350, 2351, 2371, 2555}) {
    EXPECT_FALSE(exchangeOfFragment(without)) << without;
  }
}

/// A tool's fragment is named after the tool's bag item, the coupon's after the coupon's brand.
std::string fragmentNameOf(const exported_data::GoodsInfoRow& target) {
  const bool isTool =
      target.GoodsType == GOODS_TYPE_ATTRIBUTE && target.GoodsSubType == GOODS_ATTR_STAGE_ITEM;
  const auto* tool = isTool ? bagItemById(target.GoodsId) : nullptr;
  const std::string_view name = tool ? tool->Name : target.GoodsName;
  // Without the coupon word rfind gives npos, and substr then keeps the whole name.
  return std::string(name.substr(0, name.rfind("优惠券"))) + "碎片";
}

// The exchanges are code and the promises are sheet texts, so either can be changed without the other.
TEST(Fragments, AgreeWithWhatTheirTextsPromise) {
  for (const auto& goods : exported_data::GoodsInfo) {
    if (goods.GoodsType != GOODS_TYPE_BAG_ITEM) continue;
    SCOPED_TRACE(testing::Message() << "GoodsInfo, row " << exported_data::GoodsInfo.keyOf(goods));
    const std::string description(goods.GoodsDescription);
    const auto exchange = exchangeOfFragment(goods.GoodsSubType);
    const bool namesNumber = description.starts_with("凑齐") && goods.GoodsName.ends_with("碎片");
    // Works both ways: a number in the code needs a text that promises one, and the reverse.
    ASSERT_EQ(exchange && exchange->fragmentsNeeded, namesNumber);
    if (!exchange) continue;

    const auto targets = goodsByAddress(exchange->target);
    // The name is taken from the first target, so there must be one, and a second would make the
    // choice ambiguous.
    ASSERT_EQ(targets.size(), 1U);
    EXPECT_EQ(goods.GoodsName, fragmentNameOf(*targets.front()));
    if (namesNumber) {
      EXPECT_THAT(description,
                  testing::StartsWith("凑齐" + std::to_string(*exchange->fragmentsNeeded) + "个"));
    }
    // Only goods of the attribute type state their amount at the end of the text.
    if (exchange->target.GoodsType == GOODS_TYPE_ATTRIBUTE) {
      EXPECT_THAT(description, testing::EndsWith("×" + std::to_string(exchange->amount)));
    }
  }
}

}  // namespace
}  // namespace app::lookup
