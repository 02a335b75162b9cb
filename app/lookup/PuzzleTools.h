/// Puzzle tools by tool id: their rules, how a stage shows them, and what the shop asks for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/exported_data/PuzzleItemClientConfig.h"
#include "app/exported_data/PuzzleItemData.h"
#include "app/exported_data/PuzzleShopData.h"

namespace app::lookup {

const exported_data::PuzzleItemDataRow* toolById(int toolId);

/// Null for a tool that has no place on the in-stage display.
const exported_data::PuzzleItemClientConfigRow* toolDisplay(int toolId);

/// The path of the tip animation. Some tools are displayed without one.
std::optional<std::string> toolTipAnimation(int toolId);

struct ToolPopup {
  std::string_view file;  // without its extension
  std::string_view clip;
};

/// The roller coaster's revive popup goes by this id, not by that of the revive tool.
inline constexpr int kRevivePopupId = 999;

std::optional<ToolPopup> toolPopup(int toolId, bool inRollerContest);

/// Null for a tool that is not on sale.
const exported_data::PuzzleShopDataRow* toolShopRow(int toolId);

struct ToolOffer {
  int position = 0;  // from 1; an offer keeps its position when one before it is missing
  int count = 0;
  int price = 0;  // in the currency of the shop row's PriceType

  friend bool operator==(const ToolOffer&, const ToolOffer&) = default;
};

std::vector<ToolOffer> toolOffers(int toolId);

}  // namespace app::lookup
