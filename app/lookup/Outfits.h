/// The outfits of the pet park's dog. No column holds a piece's theme or place: both follow from its outfit
/// id, which its goods entry carries as `GoodsSubType`.
#pragma once

#include <optional>

namespace app::lookup {

enum class OutfitPlace { Head = 1, Neck, Body, Home, Mat };

struct OutfitPiece {
  int theme;  ///< 1-18, in the order of release; a theme has one piece for each place
  OutfitPlace place;

  bool operator==(const OutfitPiece&) const = default;
};

/// Nothing for a number that is no outfit id.
std::optional<OutfitPiece> outfitPieceOf(int outfitId);

}  // namespace app::lookup
