/// The goods catalogue: the name and text of whatever a player can own, win, buy or be sent.
#pragma once

#include <span>

#include "app/exported_data/GoodsInfo.h"
#include "app/lookup/GoodsAddress.h"

namespace app::lookup {

/// By the entry's `Id`, which is not its row key.
const exported_data::GoodsInfoRow* goodsById(int entryId);

/// In key order. A few addresses of bag items stand on two entries, every other on one or none.
std::span<const exported_data::GoodsInfoRow* const> goodsByAddress(const GoodsAddress& address);

/// The first entry of a bag item, whatever its goods id; many bag items have none. Goods of other kinds
/// that have the same number as their sub type are never answered.
const exported_data::GoodsInfoRow* goodsOfBagItem(int bagItemId);

GoodsAddress addressOf(const exported_data::GoodsInfoRow& goods);

RewardItem makeRewardItem(const exported_data::GoodsInfoRow& goods, int num);

}  // namespace app::lookup
