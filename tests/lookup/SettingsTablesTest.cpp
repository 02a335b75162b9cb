/*
 * Checks rules that the settings tables must keep, reading the rows directly and not through
 * lookup functions. Some tests compare neighbouring rows or whole tables, and the last one pins
 * single cells that break the pattern around them.
 */
#include <stdexcept>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "app/export_stage_config/NormalStagesConfig.h"
#include "app/exported_data/LevelData.h"
#include "app/exported_data/LoadingBgPoolConfig.h"
#include "app/exported_data/LoadingImgPoolConfig.h"
#include "app/exported_data/ManualRule.h"
#include "app/exported_data/ManualTower.h"
#include "app/exported_data/MiniAppData.h"
#include "app/exported_data/NewSysForecast.h"
#include "app/exported_data/NewSystemIconConfig.h"

namespace app::lookup {
namespace {

using namespace exported_data;

// Throws on a missing key so that the test fails with the key in its message, where following a
// null pointer would end the whole run. The reference points into the table, not to a copy.
template <class Row>
const Row& rowOf(const ExportedTable<Row>& table, int key) {
  const Row* row = table.find(key);
  if (!row) throw std::out_of_range("no row " + std::to_string(key));
  return *row;
}

TEST(SettingsTables, EachLevelNeedsMoreThanTheOneBefore) {
  // Starts at 2 because each level is compared with the one below it. The loop also proves that
  // levels 1 to 120 have no gap, since rowOf throws on a missing one.
  for (int level = 2; level <= 120; ++level) {
    EXPECT_GT(rowOf(LevelData, level).ExpNeed, rowOf(LevelData, level - 1).ExpNeed) << level;
  }
  EXPECT_FALSE(LevelData.find(0));
  EXPECT_FALSE(LevelData.find(121));
}

TEST(SettingsTables, TheTwoManualsAgreeOnTheTowerCards) {
  // Gathers the shared columns into a tuple, because the two tables have different row types. A
  // column left out here is not compared.
  const auto cells = [](const auto& card) {
    return std::tuple(card.Id, card.ItemCount, card.Title, card.IconPath, card.LayoutType, card.ContentType,
                      card.AnimPath, card.AnimName, card.Desc, card.PosX, card.PosY);
  };
  // Runs one way: each tower card must be in ManualRule, but ManualRule may hold cards that
  // ManualTower lacks.
  for (const auto& card : ManualTower) EXPECT_EQ(cells(card), cells(rowOf(ManualRule, card.Id)));
  EXPECT_FALSE(ManualTower.find(28));
}

TEST(SettingsTables, AFeaturePreviewIsWholeOrAbsent) {
  for (const auto& feature : NewSystemIconConfig) {
    // The title text serves as the yardstick: if it is 0, both images must be empty, and if it is
    // set, both must be there.
    EXPECT_EQ(feature.notice_img.empty(), feature.notice_title_txt == 0) << feature.id;
    EXPECT_EQ(feature.notice_title_img.empty(), feature.notice_title_txt == 0) << feature.id;
  }
}

TEST(SettingsTables, AForecastIsFoundUnderItsNormalStage) {
  for (const auto& forecast : NewSysForecast) {
    // Getting the very same row back shows that the row key is the levelID and that no two
    // forecasts share a stage.
    EXPECT_EQ(NewSysForecast.find(forecast.levelID), &forecast) << forecast.levelID;
    EXPECT_TRUE(export_stage_config::NormalStagesConfig.find(forecast.levelID)) << forecast.levelID;
  }
}

// These look like slips, and filling a column down would "mend" them.
TEST(SettingsTables, IrregularRowsStay) {
  EXPECT_EQ(rowOf(LoadingBgPoolConfig, 3).Name, "Textures/LoadingBG/bg_3.png");
  EXPECT_EQ(rowOf(LoadingImgPoolConfig, 12).Name, "Loading_icon_14.png");
  EXPECT_EQ(rowOf(ManualRule, 4).IconPath, "icon_203.png");
  EXPECT_EQ(rowOf(ManualRule, 5).IconPath, "icon_202.png");
  EXPECT_EQ(rowOf(ManualRule, 30).PosY, -50);
  EXPECT_EQ(rowOf(NewSystemIconConfig, 62).icon, "SystemIcon_icon_54.png");
  EXPECT_EQ(rowOf(MiniAppData, 30).path, "pages/index/index");
}

}  // namespace
}  // namespace app::lookup
