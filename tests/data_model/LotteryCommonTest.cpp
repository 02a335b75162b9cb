/*
 * Checks how lottery settings and a player's lottery data are read from records. Pools come out of
 * the settings sorted by their guarantee, and the next guarantee is looked up among them by draw
 * count. The player's data sits one level down in a holder record, and its lists are shared with
 * the caller, so a change made through one handle is seen by the next getter. The fieldsOf
 * overloads turn a model into a list of values for comparison.
 */
#include <gtest/gtest.h>

#include "app/data_model/LotteryCommon/LotteryCommonCfgDataModel.h"
#include "app/data_model/LotteryCommon/LotteryCommonNewPlayerDataModel.h"
#include "tests/support/TestPlatform.h"

namespace app::data_model {
namespace {

using test::json;
using Items = Value::Items;

LotteryCommonCfgDataModel withGuarantees(const Items& counts) {
  const Value pools = Value::list();
  for (const Value& count : counts) pools.append(Value::record({{"guaranteed_count", count}}));
  return LotteryCommonCfgDataModel(Value::record({{"reward_pool_cfg", pools}}));
}

Items fieldsOf(const LotteryCommonRewardPoolCfgDataModel& pool) {
  return {pool.getId(),       pool.getLotteryType(),      pool.getLotteryChildType(), pool.getDesc(),
          pool.getRewardId(), pool.getGuaranteedRuleId(), pool.getGuaranteedCount(),  pool.getQuality()};
}

Items fieldsOf(const LotteryCommonRewardDataModel& reward) {
  return {reward.getReward_id(), reward.getReward_count(), reward.getReward_time(), reward.getDay_count()};
}

Items fieldsOf(const LotteryCommonRecordDataModel& draw) {
  return {draw.getRewardId(), draw.getRecordTime(), draw.getRoleName(), draw.getRedpacketUrl()};
}

TEST(LotteryCommon, KeepsAPoolsValuesAsTheyComeAndTakesFalseForMissing) {
  // Zero and empty text are kept as they come, even where the default is -1, but false is treated
  // like a missing field: it gives empty text for desc and -1 for reward_id.
  const std::pair<const char*, Items> cases[] = {
      {R"({"id": 1, "lottery_type": 2, "lottery_child_type": 3, "desc": "d", "reward_id": 5,
           "guaranteed_rule_id": 6, "guaranteed_count": 7, "quality": 8})",
       {1, 2, 3, "d", 5, 6, 7, 8}},
      {R"({"id": 0, "lottery_type": "", "lottery_child_type": "3", "desc": false, "reward_id": false})",
       {0, "", "3", "", -1, -1, -1, -1}},
      {"{}", {-1, -1, -1, "", -1, -1, -1, -1}}};
  for (const auto& [record, fields] : cases) {
    EXPECT_EQ(fieldsOf(LotteryCommonRewardPoolCfgDataModel(json(record))), fields);
  }
}

TEST(LotteryCommon, OrdersPoolsByGuaranteeWithThoseWithoutOneLast) {
  // A guarantee of 0 means none and goes last; a missing one reads as -1 and is sorted as that
  // number, after -7 and before 5. Text is compared by its number, so "100" follows 20.
  const std::pair<Items, Items> cases[] = {{{30, 0, 10}, {10, 30, 0}},
                                           {{0, 5, {}, 0, -7, 5}, {-7, -1, 5, 5, 0, 0}},
                                           {{"100", "junk", 20}, {"junk", 20, "100"}}};
  for (const auto& [sent, sorted] : cases) {
    const auto pools = withGuarantees(sent).getLotteryCommonRewardPoolCfgList();
    Items counts;
    for (const auto& pool : *pools) counts.push_back(pool->getGuaranteedCount());
    EXPECT_EQ(counts, sorted);
  }
}

TEST(LotteryCommon, FindsTheFirstGuaranteeAboveTheDrawCount) {
  // The guarantee must be strictly above the count: with 30, 0 and 10, nine draws give 10, ten
  // give 30 and thirty give no pool. A zero can still be found, since 0 is above a count of -1.
  const std::tuple<Items, int, Value> cases[] = {
      {{30, 0, 10}, 9, 10}, {{30, 0, 10}, 10, 30}, {{30, 0, 10}, 30, {}},  {{30, 0, 10}, -1, 10},
      {{0, -1}, 0, {}},     {{0, -1}, -1, 0},      {{"junk", 10}, -1, 10}, {Items(), -1, {}}};
  for (const auto& [counts, draws, next] : cases) {
    const auto pool = withGuarantees(counts).getCurrentGuaranteeRewardPoolCfgDataModel(draws);
    EXPECT_EQ(pool ? pool->getGuaranteedCount() : Value(), next)
        << describe(Value::list(counts)) << ' ' << draws;
  }
}

TEST(LotteryCommon, BuildsAPlayersListsInOrderAndHandsOutThoseSameLists) {
  const LotteryCommonNewPlayerDataModel holder(
      json(R"({"common_data": {"lottery_num": 0, "lottery_total_num": 9,
      "reward_info": [{"reward_id": 1, "reward_count": 2, "reward_time": 3, "day_count": 4}, {}, null, {}],
      "record_info": [{"reward_id": 5, "record_time": 6, "role_name": "Ann", "redpacket_url": "u"}, {}]}})"));
  const auto player = holder.getCommon_data();
  EXPECT_EQ((Items{player->getLotteryNum(), player->getLotteryTotalNum()}), (Items{0, 9}));
  const auto rewards = player->getLotteryCommonRewardList();
  const auto draws = player->getLotteryCommonRecordList();
  // The null ends the list, so of the three reward records only the first two are built.
  ASSERT_EQ(rewards->size(), 2U);
  EXPECT_EQ(fieldsOf(*rewards->at(0)), (Items{1, 2, 3, 4}));
  EXPECT_EQ(fieldsOf(*rewards->at(1)), (Items{-1, -1, 0, -1}));

  rewards->pop_back();
  EXPECT_EQ(player->getLotteryCommonRewardList()->size(), 1U);
  // Refilling sets a new list, so the one taken earlier keeps its two draws.
  player->initLotteryCommonRecordDataModelList({});
  EXPECT_TRUE(player->getLotteryCommonRecordList()->empty());
  EXPECT_EQ(fieldsOf(*draws->at(0)), (Items{5, 6, "Ann", "u"}));
  EXPECT_EQ(fieldsOf(*draws->at(1)), (Items{-1, 0, "", ""}));
}

TEST(LotteryCommon, TakesOnlyTheSharedInstanceForTheEmptyModel) {
  using Holder = LotteryCommonNewPlayerDataModel;
  EXPECT_FALSE(Holder(Value::record()).isEmptyDataModel());
  const auto empty = Holder::getEmptyDataModel();
  EXPECT_TRUE(empty->isEmptyDataModel());
  // Being the empty model is a matter of identity, so a copy with the same values is not one.
  EXPECT_FALSE(Holder(*empty).isEmptyDataModel());

  const auto player = empty->getCommon_data();
  EXPECT_FALSE(player->isEmptyDataModel());
  EXPECT_EQ((Items{player->getLotteryNum(), player->getLotteryTotalNum()}), (Items{-1, -1}));
}

}  // namespace
}  // namespace app::data_model
