#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/time.h"

namespace engine {

// What a routine awaits. It always lasts at least until the next frame.
struct Wait {
  float seconds = 0;
  Clock clock = Clock::Scaled;
};

inline Wait Seconds(float seconds) { return {seconds, Clock::Scaled}; }
inline Wait RealSeconds(float seconds) { return {seconds, Clock::Real}; }
inline Wait NextFrame() { return {}; }

// A timed sequence of steps, begun with Component::StartRoutine. It can await a Wait, or another
// Routine, which then runs as a part of it.
class [[nodiscard]] Routine {
 public:
  // Where a routine, or the one nested deepest in it, has paused.
  struct Pause {
    std::coroutine_handle<> resume;
    Wait wait;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    auto final_suspend() noexcept {
      struct BackToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle ended) noexcept {
          return ended.promise().caller;
        }
      };
      return BackToCaller{};
    }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    auto await_transform(Wait wait) {
      *pause = {Handle::from_promise(*this), wait};
      return std::suspend_always{};
    }
    Routine&& await_transform(Routine&& nested) { return std::move(nested); }

    Pause* pause = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle_.promise().pause = caller.promise().pause;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace engine
