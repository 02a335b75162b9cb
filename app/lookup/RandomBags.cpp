/*
 * Groups the reward rows by bag id and answers from that group: the entries, the sum of their
 * weights, and whether a pack's bag exists.
 */
#include "app/lookup/RandomBags.h"

#include "app/lookup/Index.h"

namespace app::lookup {

using namespace exported_data;

std::span<const RandomBagRewardDataRow* const> randomBagEntries(int bagId) {
  static const Index byBag(RandomBagRewardData, &RandomBagRewardDataRow::bagID);
  return byBag.all(bagId);
}

std::int64_t randomBagTotalWeight(int bagId) {
  std::int64_t total = 0;
  for (const auto* entry : randomBagEntries(bagId)) total += entry->power;
  return total;
}

std::optional<int> randomBagOfPack(const GoodsAddress& pack) {
  // A bag exists only through its entries, so an id without any counts as no bag.
  if (pack.GoodsType != GOODS_TYPE_RANDOM_PACK || randomBagEntries(pack.GoodsId).empty()) return std::nullopt;
  return pack.GoodsId;
}

}  // namespace app::lookup
