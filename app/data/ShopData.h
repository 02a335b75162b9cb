/// The shop's place in the registry. It takes two notifications and holds no state.
#pragma once

#include "app/data/PersistentBase.h"

namespace app::data {

class ShopData : public PersistentBase {
 public:
  /// A fixed sample.
  Value toSaveData() const override { return Value::record({{"test_string", "this is ShopData"}}); }

  void CS_VIP_INFO_NTF(const Value& /*record*/) {}
  void CS_INVITE_REWARD_NTF(const Value& /*record*/) {}
};

}  // namespace app::data
