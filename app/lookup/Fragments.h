/// What exchange fragments are collected for. The server makes the exchange and no sheet has a column for it:
/// this is what the fragments' descriptions promise the player.
#pragma once

#include <optional>

#include "app/lookup/GoodsAddress.h"

namespace app::lookup {

struct FragmentExchange {
  std::optional<int> fragmentsNeeded;  ///< nothing where the description names no number
  GoodsAddress target;
  int amount = 1;

  bool operator==(const FragmentExchange&) const = default;
};

/// Nothing for a bag item with no one target, such as the colour fragments and the universal fragment.
std::optional<FragmentExchange> exchangeOfFragment(int bagItemId);

}  // namespace app::lookup
