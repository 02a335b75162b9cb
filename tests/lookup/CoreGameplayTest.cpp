/*
 * Checks the numbered core parameters and the choice of an opening board by score. A score leads
 * to a bracket, and the bracket's text is then read as six chances.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "app/lookup/CoreGameplay.h"

namespace app::lookup {
namespace {

using exported_data::GenerateData;

TEST(CoreGameplay, ParametersCountFromZeroAndMayHoldZero) {
  // Parameter 37 holds 0, which must stay distinct from the empty answer for 47.
  const std::pair<int, std::optional<int>> cases[] = {{-1, {}}, {0, 40}, {37, 0}, {46, 10000}, {47, {}}};
  for (const auto& [number, value] : cases) EXPECT_EQ(coreParameter(number), value) << number;
}

TEST(CoreGameplay, AThresholdBelongsToItsOwnBracket) {
  // A bracket's score is its inclusive upper end: 10000 is still in bracket 1, and 10001 is in
  // bracket 2.
  const std::pair<int, int> cases[] = {{0, 1}, {10000, 1}, {10001, 2}, {200000, 4}, {9999999, 6}};
  for (const auto& [score, key] : cases) {
    EXPECT_EQ(openingBoardForScore(score), GenerateData.find(key)) << score;
  }
  EXPECT_FALSE(openingBoardForScore(10000000));
  // Cut to 32 bits this would be 0 and find bracket 1.
  EXPECT_FALSE(openingBoardForScore(1LL << 32));
}

TEST(CoreGameplay, EveryBracketHasSixChancesThatAddUpToAHundred) {
  EXPECT_EQ(openingBoardChances(*GenerateData.find(3)), (OpeningBoardChances{0, 0, 0, 10, 50, 40}));
  for (const auto& bracket : GenerateData) {
    const OpeningBoardChances chances = openingBoardChances(bracket).value();
    EXPECT_EQ(std::reduce(chances.begin(), chances.end()), 100) << bracket.Score;
  }
  // Nothing, five numbers, seven numbers, and six places of which one is no number.
  for (const char* text : {"", "0,0,0,60,40", "0,0,0,0,0,60,40", "0,0,0,0,60,x"}) {
    EXPECT_FALSE(openingBoardChances({0, 0, text})) << text;
  }
}

}  // namespace
}  // namespace app::lookup
