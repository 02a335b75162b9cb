/// Resumes the cooperative tasks, once in a frame, and drops those that are over.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "app/platform/Clock.h"
#include "app/platform/Log.h"

namespace app::coroutine {

class Coroutine;

/// Whom a task works for. It is kept alive only while a slice of the task runs, so the destructors of a
/// body's locals may run after the owner's and must not use it.
using Owner = std::weak_ptr<const void>;

/// A body, and the destructors of its locals, may call any of these operations.
class CoroutineManager {
 public:
  CoroutineManager(const platform::Clock& clock, platform::Log& log) : clock_(clock), log_(log) {}
  CoroutineManager(const CoroutineManager&) = delete;
  CoroutineManager& operator=(const CoroutineManager&) = delete;
  ~CoroutineManager();
  static CoroutineManager& getInstance();

  /// The client calls these two on each of its managers. Tasks need no set-up, and they survive a reset.
  void init() {}
  void reset() {}

  void add(std::shared_ptr<Coroutine> co, const Owner& ref);
  void remove(const Coroutine& co);
  std::shared_ptr<Coroutine> get(std::int64_t id) const;

  /// One tick, in the order of the ids. A task started during a tick waits for the next. One whose owner is
  /// gone is left for a sweep.
  void doUpdate(double dt);
  /// Forgets that owner, and sweeps.
  void finishAllOfRef(const Owner& ref);
  /// The sweep: drops every task that is dead or has lost its owner.
  void removeDeadCoroutines();

 private:
  friend Coroutine;

  struct Entry {
    std::shared_ptr<Coroutine> task;
    Owner ref;
    std::uint64_t addedInTick;

    bool isOver() const;
  };

  std::shared_ptr<Coroutine> take(std::int64_t id);

  const platform::Clock& clock_;
  platform::Log& log_;
  std::map<std::int64_t, Entry> co_list_;
  std::int64_t lastId_ = 0;
  std::uint64_t tick_ = 0;
};

}  // namespace app::coroutine
