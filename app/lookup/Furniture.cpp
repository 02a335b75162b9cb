#include "app/lookup/Furniture.h"

#include <limits>

namespace app::lookup {
namespace {

constexpr int kIdsPerPiece = 16;
constexpr int kPiecesPerRoom = 32;
constexpr int kIdsPerRoom = kPiecesPerRoom * kIdsPerPiece;
constexpr int kLastRoom = std::numeric_limits<int>::max() / kIdsPerRoom;

}  // namespace

std::optional<FurniturePiece> furniturePieceOf(int furnitureId) {
  if (furnitureId < 0) return std::nullopt;
  return FurniturePiece{.room = furnitureId / kIdsPerRoom,
                        .piece = furnitureId % kIdsPerRoom / kIdsPerPiece,
                        .variant = furnitureId % kIdsPerPiece};
}

std::optional<int> furnitureIdOf(const FurniturePiece& furniture) {
  const auto roomIds = furnitureIdsOfRoom(furniture.room);
  if (!roomIds) return std::nullopt;
  if (furniture.piece < 0 || furniture.piece >= kPiecesPerRoom) return std::nullopt;
  if (furniture.variant < 0 || furniture.variant >= kIdsPerPiece) return std::nullopt;
  return roomIds->first + furniture.piece * kIdsPerPiece + furniture.variant;
}

std::optional<FurnitureIdRange> furnitureIdsOfRoom(int room) {
  if (room < 0 || room > kLastRoom) return std::nullopt;
  const int first = room * kIdsPerRoom;
  return FurnitureIdRange{.first = first, .last = first + (kIdsPerRoom - 1)};
}

}  // namespace app::lookup
