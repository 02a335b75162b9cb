#include "app/coroutine/CoroutineManager.h"

#include <vector>

#include "app/coroutine/Coroutine.h"
#include "app/platform/Platform.h"

namespace app::coroutine {

bool CoroutineManager::Entry::isOver() const { return task->isDead() || ref.expired(); }

CoroutineManager::~CoroutineManager() {
  while (!co_list_.empty()) take(co_list_.begin()->first)->finish();
}

CoroutineManager& CoroutineManager::getInstance() {
  // Never destroyed: at exit the locals of the tasks that are left would outlive the game they belong to.
  static auto* const instance = new CoroutineManager(platform::installed().clock, platform::installed().log);
  return *instance;
}

void CoroutineManager::add(std::shared_ptr<Coroutine> co, const Owner& ref) {
  const std::int64_t id = co->id;
  take(id);
  co_list_.emplace(id, Entry{std::move(co), ref, tick_});
}

void CoroutineManager::remove(const Coroutine& co) { take(co.id); }

std::shared_ptr<Coroutine> CoroutineManager::get(std::int64_t id) const {
  const auto found = co_list_.find(id);
  return found == co_list_.end() ? nullptr : found->second.task;
}

void CoroutineManager::doUpdate(double dt) {
  const std::uint64_t tick = ++tick_;
  for (auto next = co_list_.begin(); next != co_list_.end();) {
    const Entry& entry = next->second;
    if (entry.addedInTick >= tick || entry.ref.expired() || entry.task->isWaiting()) {
      ++next;
      continue;
    }
    const std::int64_t id = next->first;
    {
      const auto owner = entry.ref.lock();
      const auto task = entry.task;
      task->update(dt);
      if (task->isDead()) take(id);
    }
    // The body, or a destructor just now, may have changed the list.
    next = co_list_.upper_bound(id);
  }
}

void CoroutineManager::finishAllOfRef(const Owner& ref) {
  for (auto& [id, entry] : co_list_) {
    if (!entry.ref.owner_before(ref) && !ref.owner_before(entry.ref)) entry.ref.reset();
  }
  removeDeadCoroutines();
}

void CoroutineManager::removeDeadCoroutines() {
  // All are taken out first, so that no destructor in one of them can find or resume another.
  std::vector<std::shared_ptr<Coroutine>> over;
  for (auto next = co_list_.begin(); next != co_list_.end();) {
    const auto& [id, entry] = *next++;
    if (entry.isOver()) over.push_back(take(id));
  }
  for (const auto& task : over) task->finish();
}

/// The caller lets go of the task, once the list is in order again.
std::shared_ptr<Coroutine> CoroutineManager::take(std::int64_t id) {
  auto node = co_list_.extract(id);
  return node ? std::move(node.mapped().task) : nullptr;
}

}  // namespace app::coroutine
