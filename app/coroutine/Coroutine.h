/// A cooperative task: work that is spread over frames for as long as its owner lives.
///
///     Coroutine::startCoroutine(weak_from_this(), [this]() -> Task {
///       co_await Coroutine::wait(1.5);
///       showHint();
///     });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/coroutine/CoroutineManager.h"
#include "app/coroutine/Task.h"

namespace app::coroutine {

class Coroutine : public std::enable_shared_from_this<Coroutine> {
 public:
  using Body = std::function<Task()>;

  struct PersistenceRef {
    std::string_view ref = "forever";
  };
  /// An owner that lives for the whole run.
  static const std::shared_ptr<const PersistenceRef> persistenceRef;

  /// Make it with std::make_shared. The body does not run before start().
  explicit Coroutine(Body body, CoroutineManager& manager = CoroutineManager::getInstance());

  /// Registers the task under its owner, then runs its first slice.
  void start(const Owner& ref);
  /// Resumes the body, unless it is dead, running or still waiting.
  void update(double dt);
  bool isDead() const { return finished_; }
  /// Drops the body. One that finishes itself runs on to its next wait.
  void finish();

  /// Lasts until the first later tick at which the task clock has advanced by `seconds`.
  [[nodiscard]] static Wait wait(double seconds = 0) { return {seconds}; }

  static std::shared_ptr<Coroutine> startCoroutine(
      const Owner& ref, Body func, CoroutineManager& manager = CoroutineManager::getInstance());
  static void finishAllOfRef(const Owner& ref, CoroutineManager& manager = CoroutineManager::getInstance());

  const std::int64_t id;

 private:
  friend CoroutineManager;

  /// A coroutine lambda's captures live in the function object, so that stays put and outlives the task.
  struct Frame {
    Body body;
    std::optional<Task> task;
  };

  bool isWaiting() const;
  void resume(std::string_view failureBanner);

  CoroutineManager& manager_;
  std::unique_ptr<Frame> co_;
  bool running_ = false;
  bool finished_ = false;
  double waitStart_ = 0;
  double waitSeconds_ = 0;
};

inline const std::shared_ptr<const Coroutine::PersistenceRef> Coroutine::persistenceRef =
    std::make_shared<const PersistenceRef>();

}  // namespace app::coroutine
