/// The client's event hub and its schedulers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/platform/Callback.h"

namespace app::platform {

/// EventMgr.
class EventManager {
 public:
  virtual ~EventManager() = default;

  virtual void registerEvent(const std::string& name, Owner owner, RecordHandler fn) = 0;
  /// The handlers may run before this returns, and may call back into the layer.
  virtual void dispatchEvent(const std::string& name, const Value& args) = 0;
  virtual void unRegisterEventsOfRef(Owner owner) = 0;
};

class Scheduler {
 public:
  using Handle = std::uint64_t;

  virtual ~Scheduler() = default;

  /// FrameMgr: calls `fn` on later frames, `interval` frames apart, `times` times or with -1 until removed.
  virtual Handle schedule(Owner owner, std::function<void()> fn, int interval, int times) = 0;
  /// FrameMgr: may be called from the scheduled function itself.
  virtual void removeFrame(Handle handle) = 0;

  /// TimerMgr: cancels every timer of that owner.
  virtual void unScheduleAllOfRef(Owner owner) = 0;
};

}  // namespace app::platform
