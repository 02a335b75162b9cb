/// The desktop's goods, bag and mail utilities, which all answer from the design tables.
#pragma once

#include <vector>

#include "app/platform/Goods.h"
#include "app/platform/Screens.h"
#include "app/platform/Services.h"

namespace desktop {

class Catalogue : public app::platform::Goods,
                  public app::platform::BagService,
                  public app::platform::MailUtil {
 public:
  const app::exported_data::GoodsInfoRow* GetGoodsInfoBySubType(int bagItemId) const override;
  const app::exported_data::BagInfoConfigRow* getBagInfo(int bagItemId) const override;
  /// The universal fragment.
  int getBigRewardItemId() const override { return 2350; }

  std::vector<int> getCollectionItemIdList(int collectionId) const override;
  /// No notification of this layer fills the bag, so it is empty.
  std::int64_t getItemCount(int /*itemId*/) const override { return 0; }

  /// A mail with an attachment that the catalogue cannot name.
  bool IsUnknownMailType(const app::Value& mail) const override;
  bool IsAccessoryRetrievable(const app::Value& mail) const override;
};

/// The catalogue entry at an address that the server sent, or null.
const app::exported_data::GoodsInfoRow* goodsAt(const app::Value& type, const app::Value& subType,
                                                const app::Value& id);

std::vector<app::Value> attachmentsOf(const app::Value& mail);
const app::exported_data::GoodsInfoRow* goodsOfAttachment(const app::Value& attachment);

}  // namespace desktop
