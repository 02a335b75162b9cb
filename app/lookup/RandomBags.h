/// What a random gift bag can yield, and with what weights. The draw is made by whoever opens the bag.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "app/exported_data/RandomBagRewardData.h"
#include "app/lookup/GoodsAddress.h"

namespace app::lookup {

/// In key order.
std::span<const exported_data::RandomBagRewardDataRow* const> randomBagEntries(int bagId);

/// An entry's chance is its `power` over this sum, which differs from bag to bag. 0 for an unknown bag.
std::int64_t randomBagTotalWeight(int bagId);

/// The id of the bag that a random pack opens. Nothing for other goods, or where there is no such bag.
std::optional<int> randomBagOfPack(const GoodsAddress& pack);

}  // namespace app::lookup
