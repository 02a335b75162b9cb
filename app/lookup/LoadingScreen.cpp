/*
 * Reads a load type's three pools of ids from their text columns, and a text pool's id from its
 * `Name`.
 */
#include "app/lookup/LoadingScreen.h"

#include <utility>

#include "app/exported_data/LoadingConfig.h"
#include "app/exported_data/LoadingTextPoolConfig.h"
#include "app/lookup/Text.h"

namespace app::lookup {

std::optional<LoadingPools> loadingPoolsOf(int loadType) {
  const auto* row = exported_data::LoadingConfig.find(loadType);
  if (!row) return std::nullopt;
  auto backgrounds = parseIntList(row->BgPool);
  auto texts = parseIntList(row->TextPool);
  auto pictures = parseIntList(row->ImgPool);
  // The pools stand or fall together: one unreadable list discards the other two.
  if (!backgrounds || !texts || !pictures) return std::nullopt;
  return LoadingPools{std::move(*backgrounds), std::move(*texts), std::move(*pictures)};
}

std::optional<int> loadingTextId(int poolId) {
  const auto* row = exported_data::LoadingTextPoolConfig.find(poolId);
  // A missing row and a `Name` that is no number both give nothing.
  return row ? parseInt(row->Name) : std::nullopt;
}

}  // namespace app::lookup
