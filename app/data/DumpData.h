/// Shows testers the server's notices, in debug builds only.
#pragma once

#include "app/data/PersistentBase.h"
#include "app/platform/Screens.h"
#include "app/platform/System.h"

namespace app::data {

class DumpData : public PersistentBase {
 public:
  DumpData(const platform::SystemBridge& system, platform::Screens& screens)
      : system_(system), screens_(screens) {}

  /// The outcome of the server's re-check of a finished game. Only a failure is shown.
  void CS_SVR_STRONG_CHECK_NTF(const Value& record);
  void CS_DEBUG_BOX_NTF(const Value& record);

 private:
  const platform::SystemBridge& system_;
  platform::Screens& screens_;
};

}  // namespace app::data
