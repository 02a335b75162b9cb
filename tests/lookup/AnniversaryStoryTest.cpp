/*
 * Checks that a turn and a step lead to the text of the sheet row that holds both, and that other
 * pairs give nothing.
 */
#include <gmock/gmock.h>

#include "app/exported_data/Anniversary8LotteryStoryCfg.h"
#include "app/lookup/AnniversaryStory.h"

namespace app::lookup {
namespace {

TEST(AnniversaryStory, EachSentenceHasAStepOfItsOwn) {
  // Two rows sharing a turn and level but not a text would fail here.
  for (const auto& row : exported_data::Anniversary8LotteryStoryCfg) {
    EXPECT_EQ(anniversaryStoryText(row.Turn, row.Level), row.Text) << row.id;
  }
  const std::pair<int, int> untold[] = {{0, 1}, {1, 0}, {1, 15}, {3, 1}};
  for (auto [turn, step] : untold) EXPECT_FALSE(anniversaryStoryText(turn, step)) << turn << ", " << step;
}

}  // namespace
}  // namespace app::lookup
