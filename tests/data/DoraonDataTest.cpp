#include <gtest/gtest.h>

#include "app/data/DoraonData.h"
#include "tests/support/TestPlatform.h"

namespace app::data {
namespace {

using test::json;

struct FakeBag : platform::BagService {
  std::vector<int> getCollectionItemIdList(int collectionId) const override {
    return collectionId == 1 ? collection : std::vector<int>();
  }
  std::int64_t getItemCount(int itemId) const override { return counts.at(itemId); }

  std::vector<int> collection;
  std::map<int, std::int64_t> counts;
};

class DoraonDataTest : public testing::Test {
 protected:
  desktop::ServiceRegistry services;
  DoraonData pieces{services};
};

TEST_F(DoraonDataTest, CopiesTheActivityAndReadsPlaceTwoAsTheUniversalFragment) {
  const Value record =
      json(R"({"PiecePlaceArray": [1, 2, 10, 3, 2], "BeginTime": "1", "EndTime": 2, "MaxNum": 3,
      "CompletedNum": 4, "MaxpieceNum": 5, "SendpieceNum": 6, "realflag": 7, "RealFlag": 0, "RedFlag": 8,
      "NewPassBegin": 9, "StageRangeNum": 10, "ThreeStarRemain": 11, "NormalRemain": 12})");
  pieces.CS_PIECE_ACTIVITY_NTF(record);
  const auto info = pieces.getDoraonData();
  pieces.CS_PIECE_ACTIVITY_NTF(Value::record());

  ASSERT_TRUE(info);
  EXPECT_EQ(info->CurrentJigsaw, (Value::Items{1, 10, 10, 3, 10}));
  EXPECT_EQ((Value::Items{info->BeginTime, info->EndTime, info->MaxNum, info->CompletedNum, info->MaxpieceNum,
                          info->SendpieceNum, info->RealFlag, info->RedFlag, info->NewPassBegin,
                          info->StageRangeNum, info->ThreeStarRemain, info->NormalRemain}),
            (Value::Items{"1", 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(record["PiecePlaceArray"].at(2), 2) << "listeners get the record after the module";
  EXPECT_TRUE(pieces.getDoraonData()->CurrentJigsaw.empty());
  EXPECT_EQ(pieces.getDoraonData()->EndTime, Value());
}

TEST_F(DoraonDataTest, ReadsARewardByPositionAndByName) {
  pieces.CS_PIECE_REWARD_NTF(json(R"({"Count": 1, "OnePieceReward": [{
      "Reward1Icon": 11, "Reward1Low": 12, "Reward1High": 13, "Reward2Icon": 21, "Reward2Low": 22,
      "Reward2High": 23, "Reward3Rand1": 31, "Reward3Rand2": 32}]})"));
  const auto [first, second, box] = pieces.getRewardData()->at(0).value();
  EXPECT_EQ((Value::Items{first[0], first[1], first[2], first[3], first[4]}),
            (Value::Items{{}, 11, 12, 13, {}}));
  EXPECT_EQ(
      (Value::Items{second["RewardId"], second["RewardLow"], second["RewardHigh"], second["Reward2Icon"]}),
      (Value::Items{21, 22, 23, {}}));
  EXPECT_EQ(box, (std::array<Value, 2>{31, 32}));
}

TEST_F(DoraonDataTest, KeepsRewardsInTheirPlacesUpToTheCount) {
  const Value sent = json(R"([{"Reward1Icon": "a"}, null, {"Reward1Icon": "c"}, {"Reward1Icon": "d"}])");
  const std::pair<Value, std::string> cases[] = {
      {3, "a-c"}, {0, ""}, {INT64_MAX, "a-cd"}, {-1, ""}, {{}, ""}};
  for (const auto& [count, places] : cases) {
    pieces.CS_PIECE_REWARD_NTF(Value::record({{"Count", count}, {"OnePieceReward", sent}}));
    ASSERT_TRUE(pieces.getRewardData());
    std::string stored;
    for (const auto& entry : *pieces.getRewardData()) {
      stored += entry ? describe(entry->reward1.RewardId) : "-";
    }
    EXPECT_EQ(stored, places) << describe(count);
  }
}

TEST_F(DoraonDataTest, HasNothingBeforeANotificationAndAfterALogout) {
  EXPECT_FALSE(pieces.getDoraonData() || pieces.getRewardData());
  pieces.CS_PIECE_ACTIVITY_NTF(Value::record());
  pieces.CS_PIECE_REWARD_NTF(json(R"({"Count": 1, "OnePieceReward": [{}]})"));
  pieces.refreshFragmentData();
  const auto held = pieces.getRewardData();
  pieces.clear();
  EXPECT_FALSE(pieces.getDoraonData() || pieces.getRewardData() || pieces.frags);
  EXPECT_EQ(held->size(), 1U);
}

TEST_F(DoraonDataTest, AsksTheBagAnewForEachListOfFragments) {
  const auto withoutBag = pieces.getFragmentData();
  FakeBag bag;
  bag.collection = {1010, 1000, 1011, INT32_MIN, 1001};
  bag.counts = {{1000, 9}, {1001, 2}, {1002, 9}, {1010, 4}, {1011, 9}};
  services.add(bag);
  const auto before = pieces.getFragmentData();
  bag.counts[1010] = 5;
  const auto after = pieces.getFragmentData();

  const auto shown = [](const DoraonData::Fragments& slots) {
    std::string text;
    for (const auto& [index, count] : slots) {
      text += std::to_string(index) + ':' + std::to_string(count) + ' ';
    }
    return text;
  };
  EXPECT_EQ(shown(*withoutBag), "1:0 2:0 3:0 4:0 5:0 6:0 7:0 8:0 9:0 10:0 ");
  EXPECT_EQ(shown(*before), "1:2 2:0 3:0 4:0 5:0 6:0 7:0 8:0 9:0 10:4 ");
  EXPECT_EQ(after->back().count, 5);
}

}  // namespace
}  // namespace app::data
