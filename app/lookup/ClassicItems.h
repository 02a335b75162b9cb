/// The props of the classic and PK modes by classic item id, an id space apart from the puzzle tools'.
#pragma once

#include <optional>

#include "app/exported_data/ClassicShopData.h"
#include "app/exported_data/ItemData.h"
#include "app/lookup/GoodsAddress.h"

namespace app::lookup {

const exported_data::ItemDataRow* classicItemById(int itemId);

const exported_data::ClassicShopDataRow* classicItemShopRow(int itemId);

std::optional<GoodsAddress> classicItemAddress(int itemId);

/// Whether a player of this level has the classic mode's random items.
bool classicRandomItemsOpenAt(int playerLevel);

}  // namespace app::lookup
