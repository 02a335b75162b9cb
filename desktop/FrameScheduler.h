/// Timers and polls, both counted in frames.
#pragma once

#include <map>
#include <memory>

#include "app/platform/Events.h"

namespace desktop {

class FrameScheduler : public app::platform::Scheduler {
 public:
  Handle schedule(app::platform::Owner owner, std::function<void()> fn, int interval, int times) override;
  void removeFrame(Handle handle) override;
  void unScheduleAllOfRef(app::platform::Owner owner) override;

  /// One frame. What is scheduled during it counts from the next.
  void tick();
  bool isIdle() const { return jobs_.empty(); }

 private:
  struct Job {
    app::platform::Owner owner;
    std::shared_ptr<std::function<void()>> fn;  ///< Shared with a running call, which may remove the job.
    int interval;
    int timesLeft;
    int framesWaited = 0;
  };

  std::map<Handle, Job> jobs_;
  Handle lastHandle_ = 0;
};

}  // namespace desktop
