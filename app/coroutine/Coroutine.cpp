/*
 * Runs a body slice by slice: each resume goes on to the next wait and notes how long that lasts,
 * and a body that ends or throws is finished. start registers the task with the manager before its
 * first slice, and the manager's ticks call update for later ones. The flags running_ and
 * finished_ settle what happens when the body calls back into its own task.
 */
#include "app/coroutine/Coroutine.h"

#include <sstream>
#include <string>

namespace app::coroutine {

Coroutine::Coroutine(Body body, CoroutineManager& manager)
    : id(++manager.lastId_), manager_(manager), co_(std::make_unique<Frame>()) {
  co_->body = std::move(body);
}

void Coroutine::start(const Owner& ref) {
  const auto owner = ref.lock();
  manager_.add(shared_from_this(), ref);
  resume("========================Start Coroutine Exception========================");
}

void Coroutine::update(double /*dt*/) {
  resume("========================Coroutine Exception========================");
}

void Coroutine::finish() {
  finished_ = true;
  // A running body cannot be destroyed under itself; resume calls finish again once the slice has
  // returned.
  if (running_) return;
  // Taken out first: the destructors of the body's locals may call back, and may let go of this very task.
  const auto dropped = std::move(co_);
}

std::shared_ptr<Coroutine> Coroutine::startCoroutine(const Owner& ref, Body func, CoroutineManager& manager) {
  auto task = std::make_shared<Coroutine>(std::move(func), manager);
  task->start(ref);
  return task;
}

void Coroutine::finishAllOfRef(const Owner& ref, CoroutineManager& manager) {
  std::ostringstream line;
  line << "Coroutine.finishAllOfRef " << ref.lock().get();
  manager.log_.print(line.str());
  manager.finishAllOfRef(ref);
}

bool Coroutine::isWaiting() const {
  // A wait of 1.5 that began at 10 ends at 11.5; one of 0 does not hold the body back.
  return !finished_ && waitSeconds_ > 0 && manager_.clock_.time_now() - waitStart_ < waitSeconds_;
}

void Coroutine::resume(std::string_view failureBanner) {
  if (finished_ || running_ || isWaiting()) return;
  // Keeps the task alive if the body lets go of the last other reference to it.
  const auto self = shared_from_this();
  std::optional<double> seconds;
  running_ = true;
  try {
    if (!co_->task) co_->task.emplace(co_->body());
    seconds = co_->task->resume();
  } catch (const std::exception& error) {
    manager_.log_.print(std::string(failureBanner) + '\n' + error.what());
  } catch (...) {
    manager_.log_.print(std::string(failureBanner) + "\nunknown error");
  }
  running_ = false;

  if (!seconds || finished_) {
    finish();
    return;
  }
  waitStart_ = manager_.clock_.time_now();
  waitSeconds_ = *seconds;
}

}  // namespace app::coroutine
