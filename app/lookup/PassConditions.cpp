/*
 * Answers what to show for a stage's goals from two tables. The icon, name and variant lookups
 * share one index that groups the icon rows by code, while the goal and failure texts have their
 * own index over three columns. Both indexes are built on first use and then kept.
 */
#include "app/lookup/PassConditions.h"

#include <algorithm>
#include <tuple>

#include "app/lookup/Index.h"
#include "app/lookup/Text.h"

namespace app::lookup {
namespace {

using namespace exported_data;

std::span<const PassConditionIconRow* const> rowsOfCode(int code) {
  static const Index byCode(PassConditionIcon, &PassConditionIconRow::PassType);
  return byCode.all(code);
}

}  // namespace

const PassConditionIconRow* passConditionIcon(int code, PieceVariant variant) {
  const auto rows = rowsOfCode(code);
  const auto found = std::ranges::find(rows, variant, &PassConditionIconRow::Data);
  return found == rows.end() ? nullptr : *found;
}

std::optional<std::string_view> passConditionName(int code) {
  const auto rows = rowsOfCode(code);
  if (rows.empty()) return std::nullopt;
  // The name comes from the code's first row, whatever variant that row is for.
  return rows.front()->Desc;
}

std::vector<PieceVariant> passConditionVariants(int code) {
  std::vector<PieceVariant> variants;
  for (const auto* row : rowsOfCode(code)) variants.push_back(row->Data);
  std::ranges::sort(variants);
  return variants;
}

const PuzzlePassConfigRow* passConditionTexts(std::string_view condType, std::string_view collectType,
                                              int result) {
  // The order of the tuple's parts must match the braces given to `find` below; two of them are
  // texts, so a swap would still compile.
  static const Index byTriple(PuzzlePassConfig, [](const PuzzlePassConfigRow& row) {
    return std::tuple(row.CondType, row.CollectType, row.Result1);
  });
  return byTriple.find({condType, collectType, result});
}

std::string passGoalText(const PuzzlePassConfigRow& texts, int target) {
  return fillPlaceholders(texts.PassDesc, {std::to_string(target)});
}

}  // namespace app::lookup
