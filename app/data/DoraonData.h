/// The jigsaw-piece activity: its state, its rewards, and the pieces that the player has in the bag.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/data/PersistentBase.h"
#include "app/platform/Services.h"

namespace app::data {

/// The server's values, unconverted.
struct PieceActivityInfo {
  std::vector<Value> CurrentJigsaw;  ///< One value for each place; 10 is the universal fragment.
  Value BeginTime;
  Value EndTime;
  Value MaxNum;  ///< The most jigsaws that can be completed.
  Value CompletedNum;
  Value MaxpieceNum;  ///< The most pieces that can be given away.
  Value SendpieceNum;
  Value RealFlag;  ///< Whether there is a physical prize.
  Value RedFlag;
  Value NewPassBegin;  ///< The stage from which a first clear drops a piece.
  Value StageRangeNum;
  Value ThreeStarRemain;  ///< Drops left for three-star clears.
  Value NormalRemain;     ///< Drops left for clears within the stage range.
};

struct PieceRewardItem {
  Value RewardId;
  Value RewardLow;
  Value RewardHigh;

  /// Like a table's row, it can also be read by position, from 1, and by name. Anything else is nothing.
  Value operator[](int position) const;
  Value operator[](std::string_view name) const;
};

struct PieceRewardEntry {
  PieceRewardItem reward1;
  PieceRewardItem reward2;
  std::array<Value, 2> box;
};

struct FragmentSlot {
  int index = 0;  ///< 1 to 9, or 10 for the universal fragment.
  std::int64_t count = 0;
};

class DoraonData : public PersistentBase {
 public:
  /// In the server's order, with a gap where it sent no entry.
  using Rewards = std::vector<std::optional<PieceRewardEntry>>;
  using Fragments = std::array<FragmentSlot, 10>;

  explicit DoraonData(const platform::ServiceManager& services) : services_(services) {}
  void init();
  void clear() override { init(); }

  void CS_PIECE_ACTIVITY_NTF(const Value& record) { setDoraonData(record); }
  void CS_PIECE_REWARD_NTF(const Value& record);

  void setDoraonData(const Value& record);
  /// Null before the first notification, as are the rewards.
  std::shared_ptr<PieceActivityInfo> getDoraonData() const { return doraonInfo; }
  std::shared_ptr<Rewards> getRewardData() const { return rewardInfo; }
  void refreshFragmentData();
  /// Reads the bag anew at each call.
  std::shared_ptr<Fragments> getFragmentData();

  std::shared_ptr<PieceActivityInfo> doraonInfo;
  std::shared_ptr<Rewards> rewardInfo;
  std::shared_ptr<Fragments> frags;

 private:
  const platform::ServiceManager& services_;
};

}  // namespace app::data
