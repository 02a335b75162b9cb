#include "desktop/FrameScheduler.h"

#include <utility>

namespace desktop {

FrameScheduler::Handle FrameScheduler::schedule(app::platform::Owner owner, std::function<void()> fn,
                                                int interval, int times) {
  ++lastHandle_;
  if (times != 0)
    jobs_[lastHandle_] = {owner, std::make_shared<decltype(fn)>(std::move(fn)), interval, times};
  return lastHandle_;
}

void FrameScheduler::unScheduleAllOfRef(app::platform::Owner owner) {
  std::erase_if(jobs_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void FrameScheduler::tick() {
  const Handle last = lastHandle_;
  Handle handle = 0;
  // Found anew each time, since a job may add and remove jobs.
  for (auto next = jobs_.begin(); next != jobs_.end() && next->first <= last;
       next = jobs_.upper_bound(handle)) {
    handle = next->first;
    Job& job = next->second;
    if (++job.framesWaited < job.interval) continue;
    job.framesWaited = 0;
    const auto fn = job.fn;
    if (job.timesLeft > 0 && --job.timesLeft == 0) jobs_.erase(next);
    (*fn)();
  }
}

}  // namespace desktop
