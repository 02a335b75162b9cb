/// How pets grow: the experience behind a pet level, and the levels of their skills.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/exported_data/PetSkillLevelCfg.h"

namespace app::lookup {

/// The experience that takes a pet from level 1 to `level`.
std::optional<int> petTotalExp(int level);

/// At a skill's top level `LevelExpForUp` is 0: there is no next level, not a free one.
const exported_data::PetSkillLevelCfgRow* petSkillLevel(int skillId, int level);

std::optional<int> petSkillTopLevel(int skillId);

/// The skill experience that takes a skill from level 1 to its top level.
std::optional<int> petSkillTotalExp(int skillId);

/// The skill's effect in words. No table holds the numbers, so the caller gives them in the order of the
/// placeholders; "%d" shows a value's whole part and "%.1f" one decimal.
std::optional<std::string> petSkillText(int skillId, int level, const std::vector<double>& values);

}  // namespace app::lookup
