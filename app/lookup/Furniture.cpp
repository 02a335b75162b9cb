/*
 * Packs room, piece and variant into one id and takes them apart again, with 16 ids to a piece and
 * 512 to a room. The catalogue index by room uses the same arithmetic, so changing a constant
 * changes what existing ids mean.
 */
#include "app/lookup/Furniture.h"

#include <limits>

#include "app/lookup/GoodsAddress.h"
#include "app/lookup/Index.h"

namespace app::lookup {
namespace {

constexpr int kIdsPerPiece = 16;
constexpr int kPiecesPerRoom = 32;
constexpr int kIdsPerRoom = kPiecesPerRoom * kIdsPerPiece;
constexpr int kLastRoom = std::numeric_limits<int>::max() / kIdsPerRoom;

std::optional<int> roomOf(const exported_data::GoodsInfoRow& goods) {
  const auto furniture = furniturePieceOf(goods.GoodsId);
  // Other goods are indexed under the empty optional, which a query by room number never matches.
  if (goods.GoodsType != GOODS_TYPE_FURNITURE || !furniture) return std::nullopt;
  return furniture->room;
}

}  // namespace

std::optional<FurniturePiece> furniturePieceOf(int furnitureId) {
  if (furnitureId < 0) return std::nullopt;
  // Id 1077 is room 2 with 53 left over, hence piece 3 and variant 5.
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
  // The parentheses matter: in the last room, adding 512 before subtracting 1 would overflow,
  // while adding 511 lands exactly on the highest int.
  return FurnitureIdRange{.first = first, .last = first + (kIdsPerRoom - 1)};
}

std::span<const exported_data::GoodsInfoRow* const> furnitureOfRoom(int room) {
  static const Index byRoom(exported_data::GoodsInfo, roomOf);
  return byRoom.all(room);
}

}  // namespace app::lookup
