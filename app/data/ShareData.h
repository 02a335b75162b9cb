/// The share type of each scene. Not in the data centre's registry: whoever creates it feeds and clears it.
#pragma once

#include <cstdint>
#include <map>

#include "app/data/PersistentBase.h"
#include "app/data/Shared.h"
#include "app/platform/Log.h"

namespace app::data {

class ShareData : public PersistentBase {
 public:
  explicit ShareData(platform::Log& log) : log_(log) {}
  void init() { shareType.clear(); }
  void clear() override { init(); }

  void CS_SHARE_SCENES_TYPE_NTF(const Value& record) {
    log_.print("CS_SHARE_SCENES_TYPE_NTF");
    for (const Value& entry : record["ScenesTypeArray"].items()) {
      storeUnder(shareType, entry["scenes"], entry["type"]);
    }
  }

  Value GetShareType(std::int64_t scene) const { return valueAt(shareType, scene); }

  std::map<std::int64_t, Value> shareType;

 private:
  platform::Log& log_;
};

}  // namespace app::data
