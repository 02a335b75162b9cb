/*
 * Joins the item, shop and settings tables of the classic props, with indexes where the lookup is
 * by a column.
 */
#include "app/lookup/ClassicItems.h"

#include "app/exported_data/ClassicRandomItemProptery.h"
#include "app/lookup/Index.h"

namespace app::lookup {

using namespace exported_data;

const ItemDataRow* classicItemById(int itemId) {
  static const Index byId(ItemData, &ItemDataRow::Id);
  return byId.find(itemId);
}

const ClassicShopDataRow* classicItemShopRow(int itemId) {
  static const Index byItem(ClassicShopData, &ClassicShopDataRow::ItemId);
  return byItem.find(itemId);
}

std::optional<GoodsAddress> classicItemAddress(int itemId) {
  // Without this check, an id with no item would still yield an address.
  if (!classicItemById(itemId)) return std::nullopt;
  // The goods catalogue counts these props from 0.
  return GoodsAddress{GOODS_TYPE_ATTRIBUTE, GOODS_ATTR_CLASSIC_ITEM, itemId - 1};
}

bool classicRandomItemsOpenAt(int playerLevel) {
  const auto* settings = ClassicRandomItemProptery.find(1);
  // A missing settings row means closed at every level.
  return settings && playerLevel >= settings->Unlock;
}

}  // namespace app::lookup
