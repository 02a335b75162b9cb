/*
 * Adds up experience and looks up skill rows by skill, or by skill and level. The totals and top
 * levels read all rows of one skill and rely on their ascending order, while the skill text takes
 * a single row and fills its placeholders. A level or skill that has no row gives null or nothing,
 * so callers can tell it from a total of 0.
 */
#include "app/lookup/PetLevels.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <span>
#include <sstream>
#include <utility>

#include "app/exported_data/PetDataLevelConfig.h"
#include "app/lookup/Index.h"
#include "app/lookup/Text.h"

namespace app::lookup {
namespace {

using exported_data::PetDataLevelConfig;
using exported_data::PetSkillLevelCfgRow;

/// A skill's rows, which the sheet lists from level 1 upwards without a gap.
std::span<const PetSkillLevelCfgRow* const> levelsOfSkill(int skillId) {
  static const Index bySkill(exported_data::PetSkillLevelCfg, &PetSkillLevelCfgRow::SkillID);
  return bySkill.all(skillId);
}

std::string withDecimals(double value, int decimals) {
  std::ostringstream text;
  // The classic locale keeps the decimal point a "." and adds no digit grouping, whatever the
  // global locale is.
  text.imbue(std::locale::classic());
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

}  // namespace

std::optional<int> petTotalExp(int level) {
  if (!PetDataLevelConfig.find(level)) return std::nullopt;
  int total = 0;
  for (const auto& row : PetDataLevelConfig) {
    // A row holds the cost of leaving its level, so the target level's own row is left out: level
    // 3 sums rows 1 and 2.
    if (row.Level < level) total += row.LevelUpExp;
  }
  return total;
}

const PetSkillLevelCfgRow* petSkillLevel(int skillId, int level) {
  static const Index bySkillAndLevel(exported_data::PetSkillLevelCfg, [](const PetSkillLevelCfgRow& row) {
    return std::pair(row.SkillID, row.Level);
  });
  return bySkillAndLevel.find({skillId, level});
}

std::optional<int> petSkillTopLevel(int skillId) {
  const auto levels = levelsOfSkill(skillId);
  if (levels.empty()) return std::nullopt;
  return levels.back()->Level;
}

std::optional<int> petSkillTotalExp(int skillId) {
  const auto levels = levelsOfSkill(skillId);
  if (levels.empty()) return std::nullopt;
  int total = 0;
  // The top level's row can stay in the sum, since it adds 0.
  for (const PetSkillLevelCfgRow* row : levels) total += row->LevelExpForUp;
  return total;
}

// Walks the placeholders of `Detail` in step with the values, because each value must be formatted
// for the kind of placeholder it lands in. Values beyond the last placeholder are dropped.
std::optional<std::string> petSkillText(int skillId, int level, const std::vector<double>& values) {
  const PetSkillLevelCfgRow* row = petSkillLevel(skillId, level);
  if (!row) return std::nullopt;

  std::vector<std::string> shown;
  std::size_t from = 0;
  for (const double value : values) {
    const std::size_t whole = row->Detail.find("%d", from);
    const std::size_t real = row->Detail.find("%.1f", from);
    if (whole == real) break;  // Neither is left.
    // A kind that is not found has position `npos`, the largest number, so the other kind wins the
    // comparison. The value is truncated first because `setprecision(0)` alone would round: 2.7
    // has to show as "2", not "3".
    shown.push_back(real < whole ? withDecimals(value, 1) : withDecimals(std::trunc(value), 0));
    // One past the "%" is enough to keep the next search from finding the same placeholder again.
    from = std::min(whole, real) + 1;
  }
  return fillPlaceholders(row->Detail, shown);
}

}  // namespace app::lookup
