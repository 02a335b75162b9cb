/// Furniture ids, which the goods of the home carry as `GoodsId`: a room, a piece of it and a variant in one
/// number. These readings are arithmetic; whether the catalogue holds such a piece is another question.
#pragma once

#include <optional>

namespace app::lookup {

struct FurniturePiece {
  int room;
  int piece;    ///< 0-31
  int variant;  ///< 0-15; tells apart goods of one room and piece

  bool operator==(const FurniturePiece&) const = default;
};

/// Both ends belong to the range.
struct FurnitureIdRange {
  int first;
  int last;

  bool operator==(const FurnitureIdRange&) const = default;
};

/// Nothing for a negative id.
std::optional<FurniturePiece> furniturePieceOf(int furnitureId);

/// Nothing where a number is negative or too large for its place, as the id would then name another piece.
std::optional<int> furnitureIdOf(const FurniturePiece& furniture);

/// The ids that the pieces of a room can have. Nothing for a room that no id can name.
std::optional<FurnitureIdRange> furnitureIdsOfRoom(int room);

}  // namespace app::lookup
