/*
 * Answers lookups of bag items and of collections, each from a structure built on first use.
 * Collections are stored as id ranges, which are expanded once against the item table.
 */
#include "app/lookup/BagItems.h"

#include <map>
#include <set>

#include "app/exported_data/BagCollection.h"
#include "app/lookup/Index.h"
#include "app/lookup/Text.h"

namespace app::lookup {

using namespace exported_data;

namespace {

std::map<int, std::set<int>> resolveCollections() {
  std::map<int, std::set<int>> itemIds;
  for (const BagCollectionRow& row : BagCollection) {
    const auto range = parseIntList(row.Value, '-');
    if (!range || range->size() != 2) continue;
    for (const BagInfoConfigRow& item : BagInfoConfig) {
      // Both bounds count. The set merges overlapping rows: 3-5 and 5-7 give item 5 once. A
      // reversed range matches nothing.
      if (range->front() <= item.Id && item.Id <= range->back()) itemIds[row.CollectionID].insert(item.Id);
    }
  }
  return itemIds;
}

}  // namespace

const BagInfoConfigRow* bagItemById(int bagItemId) {
  static const Index byId(BagInfoConfig, &BagInfoConfigRow::Id);
  return byId.find(bagItemId);
}

std::vector<int> bagCollectionItemIds(int collectionId) {
  static const auto collections = resolveCollections();
  const auto found = collections.find(collectionId);
  // A collection whose ranges hold no item also ends here.
  if (found == collections.end()) return {};
  return {found->second.begin(), found->second.end()};
}

}  // namespace app::lookup
