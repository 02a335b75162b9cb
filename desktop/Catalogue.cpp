/*
 * Answers questions about goods, bag items and mail from the lookups, without any state of its
 * own. A mail's attachments are dug out of its nested user data by attachmentsOf(), and
 * goodsOfAttachment() passes the three address fields of one to goodsAt(), which looks them up. A
 * null from there is what makes IsUnknownMailType() true.
 */
#include "desktop/Catalogue.h"

#include <algorithm>

#include "app/lookup/BagItems.h"
#include "app/lookup/Goods.h"

namespace desktop {

using app::Value;
using app::exported_data::GoodsInfoRow;

const GoodsInfoRow* Catalogue::GetGoodsInfoBySubType(int bagItemId) const {
  return app::lookup::goodsOfBagItem(bagItemId);
}

const app::exported_data::BagInfoConfigRow* Catalogue::getBagInfo(int bagItemId) const {
  return app::lookup::bagItemById(bagItemId);
}

std::vector<int> Catalogue::getCollectionItemIdList(int collectionId) const {
  return app::lookup::bagCollectionItemIds(collectionId);
}

bool Catalogue::IsUnknownMailType(const Value& mail) const {
  const auto attachments = attachmentsOf(mail);
  // A mail without attachments is not unknown, since all_of holds for an empty range.
  return !std::all_of(attachments.begin(), attachments.end(), goodsOfAttachment);
}

bool Catalogue::IsAccessoryRetrievable(const Value& mail) const {
  // A field that yields no integer counts as 0, thus as not retrievable.
  return mail["__AccessoryMap"].integer().value_or(0) != 0;
}

const GoodsInfoRow* goodsAt(const Value& type, const Value& subType, const Value& id) {
  // A part without a small integer takes part in the search as -1. If several entries share the
  // address, the first one is used.
  const auto entries =
      app::lookup::goodsByAddress({type.smallInteger().value_or(-1), subType.smallInteger().value_or(-1),
                                   id.smallInteger().value_or(-1)});
  return entries.empty() ? nullptr : entries.front();
}

std::vector<Value> attachmentsOf(const Value& mail) {
  return mail["unpackMailUserData"]["mailuserdataunion"]["MailAccessoryElem"].items();
}

const GoodsInfoRow* goodsOfAttachment(const Value& attachment) {
  return goodsAt(attachment["AccessoryType"], attachment["AccessorySubType"], attachment["AccessoryId"]);
}

}  // namespace desktop
