/*
 * Finds a sentence by turn and step together, through an index that the first call builds and
 * later calls reuse.
 */
#include "app/lookup/AnniversaryStory.h"

#include <utility>

#include "app/exported_data/Anniversary8LotteryStoryCfg.h"
#include "app/lookup/Index.h"

namespace app::lookup {

std::optional<std::string_view> anniversaryStoryText(int turn, int step) {
  static const Index byStep(exported_data::Anniversary8LotteryStoryCfg,
                            [](const auto& row) { return std::pair(row.Turn, row.Level); });
  const auto* row = byStep.find({turn, step});
  // An unknown pair gives nothing, not an empty text.
  if (!row) return std::nullopt;
  return row->Text;
}

}  // namespace app::lookup
