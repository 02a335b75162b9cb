/// Furniture ids, which the goods of the home carry as `GoodsId`: a room, a piece of it and a variant in one
/// number. An id is read by arithmetic; whether the catalogue holds such a piece is another question.
#pragma once

#include <optional>
#include <span>

#include "app/exported_data/GoodsInfo.h"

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

/// The room's catalogue entries in key order, which is not always the order of their pieces.
std::span<const exported_data::GoodsInfoRow* const> furnitureOfRoom(int room);

}  // namespace app::lookup
