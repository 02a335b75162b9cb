/*
 * Checks the packing of a room, a piece and a variant into one furniture id, and the lookups built
 * on it. The variant takes the lowest 4 bits, the piece the next 5 and the room the rest, so a
 * room owns 512 ids in a row.
 */
#include <climits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/lookup/Furniture.h"

namespace app::lookup {
namespace {

// The largest room whose ids all fit an int: 4194303 * 512 + 511 is INT_MAX.
constexpr int kLastRoom = 4'194'303;

TEST(Furniture, AnIdAndItsPieceLeadToEachOther) {
  // 772 is 1 * 512 + 16 * 16 + 4.
  const std::pair<int, FurniturePiece> cases[] = {
      {772, {1, 16, 4}},    {773, {1, 16, 5}},    {18626, {36, 12, 2}}, {20497, {40, 1, 1}},
      {29489, {57, 19, 1}}, {47873, {93, 16, 1}}, {0, {0, 0, 0}},       {INT_MAX, {kLastRoom, 31, 15}},
  };
  for (auto [id, piece] : cases) {
    EXPECT_EQ(furniturePieceOf(id), piece) << id;
    EXPECT_EQ(furnitureIdOf(piece), id);
  }
}

TEST(Furniture, ANumberThatDoesNotFitItsPlaceNamesNoPiece) {
  // Piece 32 of room 40 would spill over into room 41, and variant 16 into piece 2.
  const FurniturePiece cases[] = {{40, 32, 1}, {40, -1, 1}, {40, 1, 16},
                                  {40, 1, -1}, {-1, 1, 1},  {kLastRoom + 1, 1, 1}};
  for (const auto& piece : cases) {
    EXPECT_EQ(furnitureIdOf(piece), std::nullopt) << piece.room << '/' << piece.piece << '/' << piece.variant;
  }
  EXPECT_EQ(furniturePieceOf(-1), std::nullopt);
}

TEST(Furniture, ARoomsIdsEndWhereTheNextRoomsBegin) {
  EXPECT_EQ(furnitureIdsOfRoom(40), (FurnitureIdRange{20480, 20991}));
  EXPECT_EQ(furnitureIdsOfRoom(41), (FurnitureIdRange{20992, 21503}));
  // The end is inclusive, since one past it would overflow here.
  EXPECT_EQ(furnitureIdsOfRoom(kLastRoom), (FurnitureIdRange{INT_MAX - 511, INT_MAX}));
}

TEST(Furniture, ARoomListsItsFurnitureAndNoOtherGoods) {
  // The list is not sorted by id: 18674 comes before 18626.
  const std::pair<int, std::vector<int>> cases[] = {
      {1, {660, 708, 740, 772, 773}},
      {36, {18674, 18626}},
      {41, {}},
      {0, {}},  // most goods have the goods id 0
      {4, {}},  // the goods ids of the gift boxes lie here
  };
  for (const auto& [room, expected] : cases) {
    std::vector<int> ids;
    for (const auto* goods : furnitureOfRoom(room)) ids.push_back(goods->GoodsId);
    EXPECT_EQ(ids, expected) << room;
  }
}

}  // namespace
}  // namespace app::lookup
