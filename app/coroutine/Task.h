/// The return type that makes a function a task's body, and what such a body waits on.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace app::coroutine {

/// Owns the frame of a suspended body.
class Task {
 public:
  struct promise_type {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    double waitSeconds = 0;
    std::exception_ptr error;
  };

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Task() {
    if (handle_) handle_.destroy();
  }

  /// Runs the body up to its next suspension, and throws what the body threw. Answers the seconds that the
  /// body now waits, or nothing when it has ended.
  std::optional<double> resume() {
    promise_type& promise = handle_.promise();
    promise.waitSeconds = 0;
    handle_.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    return handle_.done() ? std::nullopt : std::optional(promise.waitSeconds);
  }

 private:
  explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

/// Keep this trivial: GCC 12 destroys the temporaries of a co_await expression twice.
struct Wait {
  double seconds;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> body) const noexcept {
    body.promise().waitSeconds = seconds;
  }
  void await_resume() const noexcept {}
};

}  // namespace app::coroutine
