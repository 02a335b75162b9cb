/// What the developer hooks ask of the client's goods and bag utilities.
#pragma once

namespace app::exported_data {
struct BagInfoConfigRow;
struct GoodsInfoRow;
}  // namespace app::exported_data

namespace app::platform {

class Goods {
 public:
  virtual ~Goods() = default;

  /// GoodsInfoUtil: the catalogue entry of a bag item, or null.
  virtual const exported_data::GoodsInfoRow* GetGoodsInfoBySubType(int bagItemId) const = 0;
  /// BagUtil: the bag item's row, or null.
  virtual const exported_data::BagInfoConfigRow* getBagInfo(int bagItemId) const = 0;
  /// FragmentStoreService: the bag item that is the store's big reward.
  virtual int getBigRewardItemId() const = 0;
};

}  // namespace app::platform
