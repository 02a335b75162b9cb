#include "app/lookup/GoodsAddress.h"

namespace app::lookup {

std::string goodsIconName(const GoodsAddress& address) {
  // A few bag items repeat their sub type as goods id; their pictures are named with 0 like all the others.
  const int goodsId = address.GoodsType == GOODS_TYPE_BAG_ITEM ? 0 : address.GoodsId;
  return "picc_" + std::to_string(address.GoodsType) + '_' + std::to_string(address.GoodsSubType) + '_' +
         std::to_string(goodsId) + ".png";
}

}  // namespace app::lookup
