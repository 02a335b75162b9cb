/*
 * Turns two notifications and the bag's contents into shared objects that callers may hold. Each
 * update puts a new object in its field instead of changing the old one, so a pointer fetched
 * earlier keeps its data, even after a logout.
 */
#include "app/data/DoraonData.h"

#include <algorithm>
#include <utility>

namespace app::data {
namespace {

constexpr int kFragmentCollection = 1;
constexpr int kFragmentItemBase = 1000;  ///< Fragment n is the bag item 1000 + n.
constexpr int kUniversalFragment = 10;
constexpr int kUniversalPlace = 2;  ///< How the server marks a place filled with the universal fragment.

}  // namespace

Value PieceRewardItem::operator[](int position) const {
  if (position == 1) return RewardId;
  if (position == 2) return RewardLow;
  return position == 3 ? RewardHigh : Value();
}

Value PieceRewardItem::operator[](std::string_view name) const {
  if (name == "RewardId") return RewardId;
  if (name == "RewardLow") return RewardLow;
  return name == "RewardHigh" ? RewardHigh : Value();
}

void DoraonData::init() {
  doraonInfo.reset();
  rewardInfo.reset();
  frags.reset();
}

void DoraonData::setDoraonData(const Value& record) {
  std::vector<Value> jigsaw = record["PiecePlaceArray"].items();
  // Places then use the same number as the fragment slots: 1, 2, 0 becomes 1, 10, 0. Only this
  // copy changes, not the server's list.
  std::replace(jigsaw.begin(), jigsaw.end(), Value(kUniversalPlace), Value(kUniversalFragment));
  doraonInfo = std::make_shared<PieceActivityInfo>(PieceActivityInfo{
      .CurrentJigsaw = std::move(jigsaw),
      .BeginTime = record["BeginTime"],
      .EndTime = record["EndTime"],
      .MaxNum = record["MaxNum"],
      .CompletedNum = record["CompletedNum"],
      .MaxpieceNum = record["MaxpieceNum"],
      .SendpieceNum = record["SendpieceNum"],
      .RealFlag = record["realflag"],
      .RedFlag = record["RedFlag"],
      .NewPassBegin = record["NewPassBegin"],
      .StageRangeNum = record["StageRangeNum"],
      .ThreeStarRemain = record["ThreeStarRemain"],
      .NormalRemain = record["NormalRemain"],
  });
}

void DoraonData::CS_PIECE_REWARD_NTF(const Value& record) {
  rewardInfo = std::make_shared<Rewards>();
  for (const Value& sent : record["OnePieceReward"].firstItems(record["Count"])) {
    auto& entry = rewardInfo->emplace_back();
    // The empty entry is added first, so an item that is no record leaves a gap and those after it
    // keep their positions.
    if (!sent.isRecord()) continue;
    entry = {{sent["Reward1Icon"], sent["Reward1Low"], sent["Reward1High"]},
             {sent["Reward2Icon"], sent["Reward2Low"], sent["Reward2High"]},
             {sent["Reward3Rand1"], sent["Reward3Rand2"]}};
  }
}

void DoraonData::refreshFragmentData() {
  Fragments slots;
  // Numbered before the bag is asked, so that without a bag service there are still ten slots,
  // each with count 0.
  for (int n = 1; n <= kUniversalFragment; ++n) slots[n - 1].index = n;
  if (const auto* bag = services_.get<platform::BagService>()) {
    for (const int itemId : bag->getCollectionItemIdList(kFragmentCollection)) {
      // Keeps 1001 to 1010, which also keeps the index within the array: item 1007 goes to
      // slots[6], whose index is 7.
      if (itemId <= kFragmentItemBase || itemId > kFragmentItemBase + kUniversalFragment) continue;
      slots[itemId - kFragmentItemBase - 1].count = bag->getItemCount(itemId);
    }
  }
  frags = std::make_shared<Fragments>(slots);
}

std::shared_ptr<DoraonData::Fragments> DoraonData::getFragmentData() {
  refreshFragmentData();
  return frags;
}

}  // namespace app::data
