/// The operational activities: a list of heads, each of which may gain a body with progress states. Not in
/// the data centre's registry: whoever creates it feeds and clears it.
#pragma once

#include "app/data/PersistentBase.h"
#include "app/data/Shared.h"
#include "app/platform/Log.h"

namespace app::data {

class ActivityData : public PersistentBase {
 public:
  explicit ActivityData(platform::Log& log) : log_(log) {}
  void init() { activityInfo = newRecordList(); }
  void clear() override { init(); }

  /// Replaces all heads, and with them their bodies.
  void CS_NEW_ACTIVITY_HEAD_ARRAY_NTF(const Value& record);
  void CS_NEW_ACTIVITY_BODY_NTF(const Value& record);
  /// Writes into the states that the body already has. Dropped while the head has no body.
  void CS_NEW_ACTIVITY_PROGRESS_NTF(const Value& record);

  RecordList getActivityInfo() const { return activityInfo; }
  /// The first head of that activity instance, or nothing.
  Value getItemInfo(const Value& generateID) const;

  RecordList activityInfo = newRecordList();  ///< The highest `ActivityId` first.

 private:
  platform::Log& log_;
};

}  // namespace app::data
