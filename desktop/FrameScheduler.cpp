#include "desktop/FrameScheduler.h"

#include <utility>
#include <vector>

namespace desktop {

FrameScheduler::Handle FrameScheduler::schedule(app::platform::Owner owner, std::function<void()> fn,
                                                int interval, int times) {
  ++lastHandle_;
  if (times != 0) {
    jobs_[lastHandle_] = {owner, std::make_shared<decltype(fn)>(std::move(fn)), interval, times};
  }
  return lastHandle_;
}

void FrameScheduler::removeFrame(Handle handle) {
  // Taken out before it is destroyed: what the job has captured may come back here from its destructor.
  jobs_.extract(handle);
}

void FrameScheduler::unScheduleAllOfRef(app::platform::Owner owner) {
  std::vector<Handle> handles;
  for (const auto& [handle, job] : jobs_) {
    if (job.owner == owner) handles.push_back(handle);
  }
  for (const Handle handle : handles) removeFrame(handle);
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
