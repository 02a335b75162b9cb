/*
 * Checks how an outfit's id gives its theme and its place on the body.
 */
#include <climits>
#include <utility>

#include <gtest/gtest.h>

#include "app/lookup/Outfits.h"

namespace app::lookup {
namespace {

TEST(Outfits, TheFirstTwoThemesTakeTurnsAndTheLaterOnesStandTogether) {
  using enum OutfitPlace;
  // From 2117 to 2126 themes 1 and 2 alternate; from 2127 five ids in a row make a theme. 2206 -
  // 2127 = 79 is 15 * 5 + 4, so theme 18, last place.
  const std::pair<int, OutfitPiece> cases[] = {
      {2117, {1, Head}}, {2118, {2, Head}}, {2119, {1, Neck}}, {2125, {1, Mat}},  {2126, {2, Mat}},
      {2127, {3, Head}}, {2129, {3, Body}}, {2131, {3, Mat}},  {2132, {4, Head}}, {2206, {18, Mat}},
  };
  for (auto [id, piece] : cases) EXPECT_EQ(outfitPieceOf(id), piece) << id;
}

TEST(Outfits, OtherNumbersAreNoOutfit) {
  for (int id : {INT_MIN, 0, 2116, 2207, INT_MAX}) EXPECT_EQ(outfitPieceOf(id), std::nullopt) << id;
}

}  // namespace
}  // namespace app::lookup
