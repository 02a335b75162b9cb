/// The server's last word on binding a guest account.
#pragma once

#include "app/data/PersistentBase.h"

namespace app::data {

class GuestBindData : public PersistentBase {
 public:
  void init() { _guest_bind_data = {}; }
  void clear() override { init(); }

  void CS_YK_BIND_NTF(const Value& record) { _guest_bind_data = record; }

  Value getGeustBindData() const { return _guest_bind_data; }

  Value _guest_bind_data;
};

}  // namespace app::data
