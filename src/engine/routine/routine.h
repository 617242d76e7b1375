#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/time.h"

namespace bw {

struct RoutineTask;

// A timed sequence, written as a coroutine. It does nothing until a component starts it
// (Component::StartRoutine) or a running routine awaits it. Inside one:
//
//   co_await NextFrame();
//   co_await Seconds(0.5F);   // game time
//   co_await Step();          // another routine, run as a part of this one
//   co_await handle;          // a routine started elsewhere, until it ends or is stopped
//
// A routine outlives the call that made it, so it takes its parameters by value, holds what may be
// destroyed meanwhile in a Ref, and is never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineTask* task = nullptr;
    Coroutine caller;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    [[noreturn]] static void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

  static bool await_ready() { return false; }
  void await_suspend(Coroutine caller);
  static void await_resume() {}

 private:
  friend struct RoutineTask;

  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

  Coroutine _coroutine;
};

// Refers to a started routine. An empty handle is one that has already ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Coroutine waiter) const;
  static void await_resume() {}

 private:
  std::weak_ptr<RoutineTask> _task;
};

// Waits for that much game time, and at least until the next frame.
class [[nodiscard]] Seconds {
 public:
  explicit Seconds(float seconds) : _seconds(seconds) {}

  static bool await_ready() { return false; }
  void await_suspend(Routine::Coroutine waiter) const;
  static void await_resume() {}

 private:
  float _seconds;
};

// Frames go on while game time stands still.
inline Seconds NextFrame() { return Seconds(0); }

// Calls `step` now with 0, and then in every frame with the share of `seconds` that has passed on `clock`,
// lastly with 1.
Routine Tween(float seconds, std::function<void(float)> step, Time::Clock clock = Time::Game);

// Waits frame by frame while `condition` holds; not at all when it does not.
Routine WaitWhile(std::function<bool()> condition);

}  // namespace bw
