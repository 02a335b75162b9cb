/// How goods are named everywhere: the kinds, the address that rewards and mails carry, and its icon.
#pragma once

#include <compare>
#include <string>

namespace app::lookup {

// Goods kinds. Beside each: what its sub type or goods id holds. A cell that is not named there is 0.
inline constexpr int GOODS_TYPE_ATTRIBUTE = 0;  // sub type: a GOODS_ATTR_ code
inline constexpr int GOODS_TYPE_PET = 2;        // sub type: pet id
inline constexpr int GOODS_TYPE_DRESSUP_TICKET = 3;
inline constexpr int GOODS_TYPE_PET_SEED = 4;  // sub type: seed book id
inline constexpr int GOODS_TYPE_WEEKLY_MATCH_TICKET = 5;
inline constexpr int GOODS_TYPE_GOLD_HATCH_COUPON = 6;
inline constexpr int GOODS_TYPE_DIAMOND_HATCH_COUPON = 7;
inline constexpr int GOODS_TYPE_RANDOM_GIFT_BOX = 8;    // sub type: 18
inline constexpr int GOODS_TYPE_DAILY_TASK_POINTS = 9;  // paid by quests; has no catalogue entry
inline constexpr int GOODS_TYPE_PHYSICAL_PRIZE = 10;    // sub type: prize id
inline constexpr int GOODS_TYPE_BAG_ITEM = 15;          // sub type: bag item id, which a few goods ids repeat
inline constexpr int GOODS_TYPE_POINTS_LOTTERY_TICKET = 17;
inline constexpr int GOODS_TYPE_PET_ALT = 19;      // sub type: pet id
inline constexpr int GOODS_TYPE_RANDOM_PACK = 21;  // goods id: random gift bag id
inline constexpr int GOODS_TYPE_FURNITURE = 22;    // goods id: furniture id
inline constexpr int GOODS_TYPE_INGREDIENT = 23;   // goods id: ingredient id, 0 for a random one
inline constexpr int GOODS_TYPE_DISH = 24;         // goods id: dish id, 0 for a random one
inline constexpr int GOODS_TYPE_STAGE_BUFF = 25;
inline constexpr int GOODS_TYPE_CODE_COUPON = 26;       // sub type: code coupon id
inline constexpr int GOODS_TYPE_WALLET_COUPON = 28;     // sub type: wallet coupon id
inline constexpr int GOODS_TYPE_PET_PARK_OUTFIT = 29;   // sub type: outfit id
inline constexpr int GOODS_TYPE_GIFT_BOX = 30;          // sub type: 100; goods id: gift box id
inline constexpr int GOODS_TYPE_RED_PACKET_COVER = 31;  // sub type: edition; goods id: 1 on a second cover
inline constexpr int GOODS_TYPE_BACKGROUND = 33;        // sub type: background id
inline constexpr int GOODS_TYPE_STAGE_FLOWER = 41;      // sub type: flower id
inline constexpr int GOODS_TYPE_NAME_CARD_FRAME = 42;   // sub type: frame id
inline constexpr int GOODS_TYPE_PET_NEST_SLOT = 43;
inline constexpr int GOODS_TYPE_FAMILY_ACTIVITY_POINTS = 44;
inline constexpr int GOODS_TYPE_CHARITY_MEDAL = 46;  // sub type: medal id
inline constexpr int GOODS_TYPE_INFO_CARD = 47;      // sub type: card id

// Sub types of GOODS_TYPE_ATTRIBUTE.
inline constexpr int GOODS_ATTR_HEART = 0;
inline constexpr int GOODS_ATTR_GOLD = 1;
inline constexpr int GOODS_ATTR_CLASSIC_ITEM = 3;  // goods id: classic item id less one
inline constexpr int GOODS_ATTR_DIAMOND = 8;
inline constexpr int GOODS_ATTR_STAGE_ITEM = 24;  // goods id: puzzle tool id
inline constexpr int GOODS_ATTR_STAR_POINTS = 27;
inline constexpr int GOODS_ATTR_DREAM_STAMINA = 47;

/// One kind of goods. All zero is a real address: hearts.
struct GoodsAddress {
  int GoodsType = 0;
  int GoodsSubType = 0;
  int GoodsId = 0;

  // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 inside a defaulted comparison for a pointer
  friend auto operator<=>(const GoodsAddress&, const GoodsAddress&) = default;
};

/// A goods address with an amount, as reward lists and reward windows take it.
struct RewardItem {
  int Type = 0;
  int SubType = 0;
  int ID = 0;
  int Num = 0;

  friend bool operator==(const RewardItem&, const RewardItem&) = default;
};

/// The picture file that the address implies, such as "picc_0_24_1.png". Many bag items borrow another item's
/// picture, so where a table names one, that holds.
std::string goodsIconName(const GoodsAddress& address);

}  // namespace app::lookup
