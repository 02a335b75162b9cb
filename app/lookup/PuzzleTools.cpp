/*
 * Looks up a tool's rows in four tables, each through its own index by tool id that is built on
 * first use. The tip animation and the shop offers are derived from the display row and the shop
 * row, so a tool that lacks such a row has no animation or no offers.
 */
#include "app/lookup/PuzzleTools.h"

#include <algorithm>
#include <cstddef>

#include "app/exported_data/ItemAnimConfig.h"
#include "app/lookup/Index.h"

namespace app::lookup {

using namespace exported_data;

namespace {

constexpr int kNoOffer = -1;

}  // namespace

const PuzzleItemDataRow* toolById(int toolId) {
  static const Index byId(PuzzleItemData, &PuzzleItemDataRow::Id);
  return byId.find(toolId);
}

const PuzzleItemClientConfigRow* toolDisplay(int toolId) {
  static const Index byTool(PuzzleItemClientConfig, &PuzzleItemClientConfigRow::Type);
  return byTool.find(toolId);
}

std::optional<std::string> toolTipAnimation(int toolId) {
  const auto* display = toolDisplay(toolId);
  if (!display || display->AnimName.empty()) return std::nullopt;
  // The two parts are joined with nothing between them, so any separator has to be in the table's
  // texts.
  return std::string(display->AnimPath).append(display->AnimName);
}

std::optional<ToolPopup> toolPopup(int toolId, bool inRollerContest) {
  static const Index byTool(ItemAnimConfig, &ItemAnimConfigRow::ID);
  const auto* row = byTool.find(toolId);
  if (!row) return std::nullopt;
  // Only the file depends on the contest; the clip name is the same for both.
  return ToolPopup{inRollerContest ? row->AnimCsbExt : row->AnimCsb, row->AnimName};
}

const PuzzleShopDataRow* toolShopRow(int toolId) {
  static const Index byTool(PuzzleShopData, &PuzzleShopDataRow::ItemId);
  return byTool.find(toolId);
}

std::vector<ToolOffer> toolOffers(int toolId) {
  const auto* row = toolShopRow(toolId);
  if (!row) return {};

  std::vector<ToolOffer> offers;
  // Amounts and prices are matched by index, and the shorter array sets the limit.
  for (std::size_t i = 0; i < std::min(row->NumArray.size(), row->PriceArray.size()); ++i) {
    const ToolOffer offer{static_cast<int>(i) + 1, row->NumArray[i], row->PriceArray[i]};
    // Either number being `kNoOffer` drops the slot. The position was already taken from the
    // index, so with the second of three slots missing the offers have positions 1 and 3.
    if (offer.count != kNoOffer && offer.price != kNoOffer) offers.push_back(offer);
  }
  return offers;
}

}  // namespace app::lookup
