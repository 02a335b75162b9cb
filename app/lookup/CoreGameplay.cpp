/*
 * Reads numbered parameters through an index, and finds score brackets by binary search in the
 * table itself.
 */
#include "app/lookup/CoreGameplay.h"

#include <algorithm>

#include "app/exported_data/ConfigData.h"
#include "app/lookup/Index.h"
#include "app/lookup/Text.h"

namespace app::lookup {

using namespace exported_data;

std::optional<int> coreParameter(int number) {
  static const Index byNumber(ConfigData, &ConfigDataRow::Key);
  const auto* row = byNumber.find(number);
  if (!row) return std::nullopt;
  return row->Value;
}

const GenerateDataRow* openingBoardForScore(std::int64_t score) {
  // This needs the rows ascending by `Score`. With brackets at 100 and 200, a score of 100 takes
  // the first and 101 the second.
  const auto* bracket = std::ranges::lower_bound(GenerateData, score, {}, &GenerateDataRow::Score);
  return bracket == GenerateData.end() ? nullptr : bracket;
}

std::optional<OpeningBoardChances> openingBoardChances(const GenerateDataRow& bracket) {
  OpeningBoardChances chances{};
  const auto numbers = parseIntList(bracket.InitProbability);
  // The size must match before the copy, which would otherwise overrun the array.
  if (!numbers || numbers->size() != chances.size()) return std::nullopt;
  std::ranges::copy(*numbers, chances.begin());
  return chances;
}

}  // namespace app::lookup
