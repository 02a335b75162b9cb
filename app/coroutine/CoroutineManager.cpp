#include "app/coroutine/CoroutineManager.h"

#include <vector>

#include "app/coroutine/Coroutine.h"
#include "app/platform/Platform.h"

namespace app::coroutine {
namespace {

/// A sweep visits every task, so finishing many owners in a row would take quadratic time. With more tasks
/// than this, several calls share one sweep, made at the next tick at the latest.
constexpr std::size_t kTasksSweptPerCall = 128;

}  // namespace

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
  co_list_.emplace(id, Entry{std::move(co), ref, owners_.emplace(ref, id), tick_});
}

void CoroutineManager::remove(const Coroutine& co) { take(co.id); }

std::shared_ptr<Coroutine> CoroutineManager::get(std::int64_t id) const {
  const auto found = co_list_.find(id);
  if (found == co_list_.end() || (sweepsOwed_ > 0 && found->second.isOver())) return nullptr;
  return found->second.task;
}

void CoroutineManager::doUpdate(double dt) {
  if (sweepsOwed_ > 0) removeDeadCoroutines();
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
  // All are taken out first, so that no destructor in one of them can find or resume another.
  std::vector<std::shared_ptr<Coroutine>> owned;
  for (auto [next, end] = owners_.equal_range(ref); next != end;) owned.push_back(take(next++->second));
  for (const auto& task : owned) task->finish();
  if (++sweepsOwed_ * kTasksSweptPerCall >= co_list_.size()) removeDeadCoroutines();
}

void CoroutineManager::removeDeadCoroutines() {
  sweepsOwed_ = 0;
  std::vector<std::shared_ptr<Coroutine>> over;
  for (auto next = co_list_.begin(); next != co_list_.end();) {
    const auto& [id, entry] = *next++;
    if (entry.isOver()) over.push_back(take(id));
  }
  for (const auto& task : over) task->finish();
}

/// The caller lets go of the task, when both maps are in order again.
std::shared_ptr<Coroutine> CoroutineManager::take(std::int64_t id) {
  auto node = co_list_.extract(id);
  if (!node) return nullptr;
  owners_.erase(node.mapped().inOwners);
  return std::move(node.mapped().task);
}

}  // namespace app::coroutine
