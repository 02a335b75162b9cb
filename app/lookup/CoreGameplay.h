/// The puzzle core's tuning: its numbered parameters, and how it generates the opening board.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "app/exported_data/GenerateData.h"

namespace app::lookup {

/// The percent chance of each class of opening board, in class order.
using OpeningBoardChances = std::array<int, 6>;

/// `number` is the parameter's `Key` in ConfigData, counted from 0, and not its row key.
std::optional<int> coreParameter(int number);

/// The bracket of a player's score: the first whose `Score` is not below it. Null above the top bracket.
const exported_data::GenerateDataRow* openingBoardForScore(std::int64_t score);

/// Nothing unless the row holds exactly six numbers.
std::optional<OpeningBoardChances> openingBoardChances(const exported_data::GenerateDataRow& bracket);

}  // namespace app::lookup
