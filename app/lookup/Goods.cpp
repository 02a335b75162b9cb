/*
 * Serves one catalogue through three indexes, by entry id, by full address and by kind with sub
 * type, each built on first use. All of them point into the table's own rows.
 */
#include "app/lookup/Goods.h"

#include <utility>

#include "app/lookup/Index.h"

namespace app::lookup {

using exported_data::GoodsInfo;
using exported_data::GoodsInfoRow;

const GoodsInfoRow* goodsById(int entryId) {
  static const Index byId(GoodsInfo, &GoodsInfoRow::Id);
  return byId.find(entryId);
}

std::span<const GoodsInfoRow* const> goodsByAddress(const GoodsAddress& address) {
  static const Index byAddress(GoodsInfo, addressOf);
  return byAddress.all(address);
}

const GoodsInfoRow* goodsOfBagItem(int bagItemId) {
  // The goods id is left out of the key, so an entry that repeats its sub type there is found as
  // well.
  static const Index bySubType(
      GoodsInfo, [](const GoodsInfoRow& goods) { return std::pair(goods.GoodsType, goods.GoodsSubType); });
  return bySubType.find({GOODS_TYPE_BAG_ITEM, bagItemId});
}

GoodsAddress addressOf(const GoodsInfoRow& goods) {
  return {goods.GoodsType, goods.GoodsSubType, goods.GoodsId};
}

RewardItem makeRewardItem(const GoodsInfoRow& goods, int num) {
  return {.Type = goods.GoodsType, .SubType = goods.GoodsSubType, .ID = goods.GoodsId, .Num = num};
}

}  // namespace app::lookup
