#include "app/lookup/Outfits.h"

namespace app::lookup {
namespace {

constexpr int kFirstOutfitId = 2117;
constexpr int kLastOutfitId = 2206;
constexpr int kPlaces = 5;
constexpr int kAlternatingThemes = 2;

OutfitPiece pieceAt(int themeIndex, int placeIndex) {
  return {.theme = themeIndex + 1, .place = static_cast<OutfitPlace>(placeIndex + 1)};
}

}  // namespace

std::optional<OutfitPiece> outfitPieceOf(int outfitId) {
  if (outfitId < kFirstOutfitId || outfitId > kLastOutfitId) return std::nullopt;
  const int index = outfitId - kFirstOutfitId;

  // The first two themes take turns, place by place. The pieces of every later theme stand together.
  if (index < kAlternatingThemes * kPlaces) {
    return pieceAt(index % kAlternatingThemes, index / kAlternatingThemes);
  }
  return pieceAt(index / kPlaces, index % kPlaces);
}

}  // namespace app::lookup
