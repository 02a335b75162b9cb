// Follows the ids from table to table. A failure names the sheet and the key of the row that holds the broken
// reference. The known exceptions are checked both ways, so one that has been mended must be struck out here.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/export_stage_config/EliteStagesConfig.h"
#include "app/export_stage_config/NormalStageNewElemConfig.h"
#include "app/export_stage_config/NormalStageSubVersionConfig.h"
#include "app/exported_data/BagCollection.h"
#include "app/exported_data/ItemAnimConfig.h"
#include "app/exported_data/PetOtherCfg.h"
#include "app/lookup/BagItems.h"
#include "app/lookup/ClassicItems.h"
#include "app/lookup/EliteChapters.h"
#include "app/lookup/Goods.h"
#include "app/lookup/HeadFrames.h"
#include "app/lookup/MissionRewards.h"
#include "app/lookup/Outfits.h"
#include "app/lookup/PassConditions.h"
#include "app/lookup/PetSynthesis.h"
#include "app/lookup/PuzzleTools.h"
#include "app/lookup/Quests.h"
#include "app/lookup/RandomBags.h"
#include "app/lookup/StageRewards.h"
#include "app/lookup/Stages.h"
#include "app/lookup/Text.h"

namespace app::lookup {
namespace {

using namespace export_stage_config;
using namespace exported_data;

// Picks the frames among the bag collections when passed to bagCollectionItemIds.
constexpr int kFrameCollection = 2;

/// Runs `check` on every row, so that a failure tells the sheet and the row.
template <class Row, class Check>
void checkRows(const char* sheet, const ExportedTable<Row>& table, Check check) {
  // The trace lives for one pass of the loop, so it names just the current row. An ASSERT inside
  // `check` leaves only that call, and the rows after it are still checked.
  for (const Row& row : table) {
    SCOPED_TRACE(std::string(sheet) + ".csv, row " + std::to_string(table.keyOf(row)));
    check(row);
  }
}

// Both ends belong to the range, so 1421 and 1423 are within 1421 to 1423.
bool within(int id, int first, int last) { return first <= id && id <= last; }

bool inCatalogue(const GoodsAddress& address) { return !goodsByAddress(address).empty(); }

TEST(TableLinks, GoodsHaveAnIdAndAnAddressOfTheirOwn) {
  // Subtypes of bag items that stand in the catalogue twice under the same address. Any other
  // address must be unique.
  const std::set listedTwice{1747, 1794, 1795, 2212, 2304, 2330, 2331, 2402, 2410, 2411};
  checkRows("GoodsInfo", GoodsInfo, [&](const GoodsInfoRow& goods) {
    EXPECT_EQ(goodsById(goods.Id), &goods) << "an earlier row has the id " << goods.Id;
    // The type is checked as well, because the same number under another goods type is a different
    // thing and must not be excused.
    const bool doubled = goods.GoodsType == GOODS_TYPE_BAG_ITEM && listedTwice.contains(goods.GoodsSubType);
    EXPECT_EQ(goodsByAddress(addressOf(goods)).size(), doubled ? 2U : 1U);
  });
}

/// Prizes, coupons, furniture and the other kinds that point into no table pass.
bool pointsAtSomething(const GoodsInfoRow& goods) {
  switch (goods.GoodsType) {
    case GOODS_TYPE_ATTRIBUTE:
      if (goods.GoodsSubType == GOODS_ATTR_STAGE_ITEM) return toolById(goods.GoodsId) != nullptr;
      // The catalogue counts classic items from 0 and the item table from 1, so goods id 0 means
      // item 1. Without the + 1 each entry would be checked against its neighbour.
      if (goods.GoodsSubType == GOODS_ATTR_CLASSIC_ITEM) return classicItemById(goods.GoodsId + 1) != nullptr;
      return true;
    case GOODS_TYPE_BAG_ITEM:
      return bagItemById(goods.GoodsSubType) != nullptr;
    case GOODS_TYPE_PET_SEED:
      return ExtractionBookCfg.find(goods.GoodsSubType) != nullptr;
    case GOODS_TYPE_PET_ALT:
      // The subtype is that of a pet, so the catalogue must also hold the plain pet with the same
      // number and goods id 0.
      return inCatalogue({GOODS_TYPE_PET, goods.GoodsSubType, 0});
    case GOODS_TYPE_RANDOM_PACK:
      // An answer also means that the bag exists, since a pack with an unknown bag id yields
      // nullopt.
      return randomBagOfPack(addressOf(goods)).has_value();
    case GOODS_TYPE_PET_PARK_OUTFIT:
      return outfitPieceOf(goods.GoodsSubType).has_value();
    default:
      return true;
  }
}

TEST(TableLinks, GoodsLeadToBagItemsToolsBooksPetsAndGiftBags) {
  checkRows("GoodsInfo", GoodsInfo, [](const GoodsInfoRow& goods) {
    EXPECT_TRUE(pointsAtSomething(goods))
        << "nothing stands behind " << goods.GoodsType << '/' << goods.GoodsSubType << '/' << goods.GoodsId;
  });
}

TEST(TableLinks, FramesAreBagItemsAndGoods) {
  checkRows("BagCollection", BagCollection, [](const BagCollectionRow& row) {
    const auto range = parseIntList(row.Value, '-');
    // The value must be two numbers joined by a dash. The ASSERT comes first because front() and
    // back() below need a parsed list.
    ASSERT_TRUE(range && range->size() == 2) << row.Value;
    // Looks up only the first item of the range; for the last one it checks just that the range
    // does not run backwards.
    EXPECT_TRUE(bagItemById(range->front()) && range->front() <= range->back()) << row.Value;
  });

  // Three frames are 1421-1423 in the bag and the catalogue, but 1431-1433 in the frame table.
  const std::vector frameItemIds = bagCollectionItemIds(kFrameCollection);
  // The loops below ask once per row whether an id is a frame, in both tables, so the ids are kept
  // as a set.
  const std::set frameItems(frameItemIds.begin(), frameItemIds.end());
  checkRows("BagInfoConfig", BagInfoConfig, [&](const BagInfoConfigRow& item) {
    EXPECT_EQ(bagItemById(item.Id), &item) << "an earlier row has the id " << item.Id;
    const bool isFrame = frameItems.contains(item.Id);
    // Holds both ways: a frame in the bag needs a row in the frame table, and an item that is no
    // frame must not have one. The three ids that differ between the tables are expected to find
    // nothing.
    EXPECT_EQ(headFrameById(item.Id) != nullptr, isFrame && !within(item.Id, 1421, 1423)) << item.Id;
  });
  checkRows("HeadFrameConfig", HeadFrameConfig, [&](const HeadFrameConfigRow& frame) {
    // The ids 1431 to 1433 exist in the frame table alone, so they must be absent from both the
    // collection and the goods. Should one of them become a bag item, this range has to shrink.
    const bool obtainable = !within(frame.id, 1431, 1433);
    EXPECT_EQ(frameItems.contains(frame.id), obtainable);
    EXPECT_EQ(goodsOfBagItem(frame.id) != nullptr, obtainable);
  });
}

TEST(TableLinks, ToolsAreBagItemsAndGoods) {
  checkRows("PuzzleItemData", PuzzleItemData, [](const PuzzleItemDataRow& tool) {
    EXPECT_EQ(toolById(tool.Id), &tool) << "an earlier row has the id " << tool.Id;
    const auto* item = bagItemById(tool.Id);
    ASSERT_TRUE(item) << tool.Id;
    // The same limit is kept in two sheets, so a change to one has to be made in the other too.
    EXPECT_EQ(tool.Max, item->Limit);

    // Tools 51-54 are in the catalogue as bag items only.
    const bool hasGoods =
        inCatalogue({GOODS_TYPE_ATTRIBUTE, GOODS_ATTR_STAGE_ITEM, tool.Id}) || goodsOfBagItem(tool.Id);
    // Tools that no goods entry hands out. They are listed by id because nothing in the rows
    // compared here tells them apart.
    const bool neverGranted = tool.Id == 10 || within(tool.Id, 25, 29) || within(tool.Id, 37, 44);
    // Exactly one of the two must be true: a tool outside the list without goods fails, and so
    // does a listed tool that has gained some.
    EXPECT_NE(hasGoods, neverGranted) << tool.Id;
  });
}

TEST(TableLinks, DisplaysOffersAndPopupsBelongToOneTool) {
  checkRows("PuzzleItemClientConfig", PuzzleItemClientConfig, [](const PuzzleItemClientConfigRow& display) {
    EXPECT_TRUE(toolById(display.Type)) << display.Type;
    // Getting this very row back shows that it is the one the lookup uses. A second row for the
    // same tool would never be reached.
    EXPECT_EQ(toolDisplay(display.Type), &display) << "an earlier row has the tool " << display.Type;
  });
  checkRows("PuzzleShopData", PuzzleShopData, [](const PuzzleShopDataRow& offers) {
    EXPECT_TRUE(toolById(offers.ItemId)) << offers.ItemId;
    EXPECT_EQ(toolShopRow(offers.ItemId), &offers) << "an earlier row has the tool " << offers.ItemId;
  });
  checkRows("ItemAnimConfig", ItemAnimConfig, [](const ItemAnimConfigRow& popup) {
    // The revive popup shares the table but belongs to no tool, so its id must stay free of one.
    // Each other popup needs its tool.
    EXPECT_EQ(toolById(popup.ID) != nullptr, popup.ID != kRevivePopupId) << popup.ID;
  });
}

TEST(TableLinks, ClassicItemsAreGoodsAndOnSale) {
  checkRows("ItemData", ItemData, [](const ItemDataRow& item) {
    // value() throws if the item has no address at all, which fails the test just as a missing
    // catalogue entry does.
    EXPECT_TRUE(inCatalogue(classicItemAddress(item.Id).value())) << item.Id;
    EXPECT_TRUE(classicItemShopRow(item.Id)) << item.Id;
  });
  checkRows("ClassicShopData", ClassicShopData, [](const ClassicShopDataRow& offer) {
    // The opposite direction: an offer must not sell an item that the item table lacks.
    EXPECT_TRUE(classicItemById(offer.ItemId)) << offer.ItemId;
  });
}

TEST(TableLinks, BooksHaveASeedAndPetTablesNameRealPets) {
  // Being a compile-time constant, it can be read in the lambda below without a capture.
  constexpr int kRandomBook = 1;
  checkRows("ExtractionBookCfg", ExtractionBookCfg, [](const ExtractionBookCfgRow& book) {
    EXPECT_TRUE(inCatalogue({GOODS_TYPE_PET_SEED, book.BookID, 0}));
    // The random book still needs a seed, but its PetType must not be a pet of the catalogue,
    // while the PetType of every other book must be one.
    EXPECT_EQ(inCatalogue({GOODS_TYPE_PET, book.PetType, 0}), book.BookID != kRandomBook) << book.PetType;
  });
  checkRows("PetOtherCfg", PetOtherCfg, [](const PetOtherCfgRow& pet) {
    EXPECT_TRUE(inCatalogue({GOODS_TYPE_PET, pet.id, 0}));
  });
}

TEST(TableLinks, QuestsLeadToElementsOfTheirOwnAndThoseToPools) {
  // Filled by the quest rows and read by the element rows, so MissionConfig has to be checked
  // first. In the other order each listed element would look like a spare one.
  std::set<int> listed;
  checkRows("MissionConfig", MissionConfig, [&](const Quest& quest) {
    EXPECT_EQ(questById(quest.QuestId), &quest) << "an earlier row has the id " << quest.QuestId;
    for (int id : {quest.QuestElement1, quest.QuestElement2, quest.QuestElement3}) {
      // A 0 marks an empty slot. It must be skipped before the insert, or the second empty slot
      // would count as a shared element.
      if (id == 0) continue;
      EXPECT_TRUE(questElementById(id)) << id;
      // insert reports false for an id already in the set, so an element used twice is caught both
      // within one quest and between two.
      EXPECT_TRUE(listed.insert(id).second) << "an earlier slot has the element " << id;
    }
  });
  checkRows("MissionElementConfig", MissionElementConfig, [&](const QuestElement& element) {
    const int id = element.QuestElementId;
    EXPECT_EQ(questElementById(id), &element) << "an earlier row has the id " << id;
    // Both conditions are needed: an element that a quest lists goes on to the pool check even
    // with a reward id of 0, and a spare one with a reward id must name a real pool.
    if (element.QuestRewardId == 0 && !listed.contains(id)) return;  // a spare element need not pay
    EXPECT_TRUE(missionRewardPoolById(element.QuestRewardId)) << element.QuestRewardId;
  });
}

TEST(TableLinks, PoolsPayGoodsOfTheCatalogueAndCallThemByItsNames) {
  checkRows("MissionRewardConfig", MissionRewardConfig, [](const MissionRewardConfigRow& pool) {
    for (const auto& entry : missionRewardEntries(pool.RewardId)) {
      const GoodsAddress address{entry.GoodsType, entry.GoodsSubType, entry.GoodsId};
      const auto goods = goodsByAddress(address);
      // Daily task points are the one address that may be missing from the catalogue, and it must
      // be missing: the comparison fails if they are ever added there.
      EXPECT_EQ(goods.empty(), address == GoodsAddress{GOODS_TYPE_DAILY_TASK_POINTS})
          << entry.GoodsType << '/' << entry.GoodsSubType << '/' << entry.GoodsId;

      // The pools call the dress-up ticket a monthly-match ticket.
      if (goods.empty() || entry.RewardDesc.empty()) continue;
      const bool quotesName = entry.RewardDesc.find(goods.front()->GoodsName) != std::string_view::npos;
      // The description must contain the goods name for every type but the dress-up ticket, where
      // containing it is the failure.
      EXPECT_EQ(quotesName, entry.GoodsType != GOODS_TYPE_DRESSUP_TICKET) << entry.RewardDesc;
    }
  });
}

TEST(TableLinks, StageGoalsAreKnownConditionCodes) {
  // Takes any row type with a pass_condition list, so the same check serves the normal and the
  // elite table.
  const auto checkGoals = [](const auto& stage) {
    for (const PassCondition& goal : stage.pass_condition) {
      // A condition code counts as known if passConditionIcon has an answer for it.
      EXPECT_TRUE(passConditionIcon(goal.cond_type, 0)) << goal.cond_type;
    }
  };
  checkRows("NormalStagesConfig", NormalStagesConfig, checkGoals);
  checkRows("EliteStagesConfig", EliteStagesConfig, checkGoals);
}

TEST(TableLinks, SideTablesNameNormalStages) {
  // Looks in the normal table only, so an elite stage id in one of these side tables fails.
  const auto checkStage = [](int stageId) { EXPECT_TRUE(NormalStagesConfig.find(stageId)) << stageId; };
  checkRows("NormalStageNewElemConfig", NormalStageNewElemConfig, [&](const auto& element) {
    for (int stageId : element.stage_id_list) checkStage(stageId);
  });
  // Here the stage id is the row's key, while the two tables below keep it in a column.
  checkRows("NormalStageSubVersionConfig", NormalStageSubVersionConfig,
            [&](const auto& version) { checkStage(NormalStageSubVersionConfig.keyOf(version)); });
  checkRows("PuzzleStageGoldBonus", PuzzleStageGoldBonus,
            [&](const auto& bonus) { checkStage(bonus.StageID); });
  checkRows("ChessCollectStageConf", ChessCollectStageConf,
            [&](const auto& festival) { checkStage(festival.StageId); });
}

TEST(TableLinks, EveryEliteStageHasItsNodeItsRewardAndItsGoals) {
  checkRows("EliteLevelMapConfig", EliteLevelMapConfig, [](const EliteLevelMapConfigRow& node) {
    // The lookup goes by chapter and stage, so getting another row back means that this row sits
    // under the wrong key. The ASSERT skips the other checks, which would then speak of a
    // different place.
    ASSERT_EQ(eliteNode(node.chapterID, node.stageID), &node) << "the row's key is another place's";
    EXPECT_TRUE(eliteReward(node.chapterID, node.stageID));
    EXPECT_TRUE(stageById(eliteStageId(node.chapterID, node.stageID).value()));
  });
  checkRows("EliteStageReward", EliteStageReward, [](const EliteStageRewardRow& reward) {
    ASSERT_EQ(eliteReward(reward.ChapterID, reward.StageID), &reward) << "the row's key is another place's";
    const auto* node = eliteNode(reward.ChapterID, reward.StageID);
    ASSERT_TRUE(node);
    // Node and reward of one place must have the same ID, so the two sheets have to be renumbered
    // together.
    EXPECT_EQ(reward.ID, node->ID);
  });
  checkRows("EliteStagesConfig", EliteStagesConfig, [](const auto& stage) {
    // Closes the circle from the stage back to its node. Node keys count from 1, so the first
    // elite stage gives key 1 and the next one key 2.
    EXPECT_TRUE(EliteLevelMapConfig.find(EliteStagesConfig.keyOf(stage) - kFirstEliteStageId + 1));
  });
}

}  // namespace
}  // namespace app::lookup
