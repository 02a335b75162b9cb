/// What a player can keep in the bag, and the collections that group those items.
#pragma once

#include <vector>

#include "app/exported_data/BagInfoConfig.h"

namespace app::lookup {

/// By the item's `Id`, which is not its row key.
const exported_data::BagInfoConfigRow* bagItemById(int bagItemId);

/// The bag items within the collection's id ranges, ascending and each once. A range may cover numbers that
/// are no bag item; those are left out, as is a range that is not written "first-last".
std::vector<int> bagCollectionItemIds(int collectionId);

}  // namespace app::lookup
