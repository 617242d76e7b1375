/*
 * Runs coroutines as tasks that advance from wait to wait. Scheduler::Add stores a task,
 * RunFirstStep starts it, and ResumeDue wakes those whose time, or awaited task, has come.
 * Awaiting a Routine makes it the task's innermost one and continues in the same loop; awaiting
 * Seconds or a RoutineHandle sets `waiting`, which ends the loop until the next Wake. The
 * scheduler's list owns the tasks, while handles and waiters refer to them weakly.
 */
#include "engine/routine/routine.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/time.h"
#include "engine/routine/scheduler.h"

namespace bw {

// A started routine, with the chain of routines that it is awaiting inline.
struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
  explicit RoutineTask(Routine routine) : root(std::move(routine)), innermost(root->_coroutine) {
    innermost.promise().task = this;
  }

  // Runs up to the next wait. Nested routines are entered and left from this loop, so the stack stays flat.
  void Resume() {
    executing = true;
    waiting = false;
    while (innermost && !waiting) {
      // Kept apart because resuming may make a nested routine the innermost. When one is done, its
      // caller takes over; the root has none, which ends the loop.
      const Routine::Coroutine resumed = innermost;
      resumed.resume();
      if (resumed.done()) innermost = resumed.promise().caller;
    }
    executing = false;
    if (!innermost) {
      Finish();
    } else if (ended) {
      // The routine was stopped from within its own run, so its frame could not be destroyed until
      // now.
      root.reset();
    }
  }

  void Finish() {
    Stop();
    // The list is taken out first, since a woken routine may run at once and touch it. A waiter is
    // skipped if it has ended or now awaits something else.
    for (const auto& weakWaiter : std::exchange(waiters, {})) {
      const auto waiter = weakWaiter.lock();
      if (waiter && !waiter->ended && waiter->awaited.get() == this) waiter->Wake();
    }
  }

  void Wake() {
    // Must be cleared before resuming, or IsDue would look at the old task instead of the time of
    // the next wait.
    awaited.reset();
    Resume();
  }

  void Stop() {
    ended = true;
    // Destroying a coroutine that is running is undefined, so Resume does it afterwards. Waiters
    // are not woken here; ResumeDue finds them by the `ended` flag.
    if (!executing) root.reset();
  }

  bool IsDue() const {
    if (ended || executing) return false;
    // Even a wait of zero seconds lasts until a later frame.
    return awaited ? awaited->ended : Time::Frame() > sleptInFrame && Time::Now() >= wakeTime;
  }

  std::optional<Routine> root;
  Routine::Coroutine innermost;
  std::int64_t sleptInFrame = 0;
  double wakeTime = 0;
  std::shared_ptr<RoutineTask> awaited;
  std::vector<std::weak_ptr<RoutineTask>> waiters;
  bool executing = false;
  bool waiting = false;
  bool ended = false;
};

namespace {

std::vector<std::shared_ptr<RoutineTask>>& Tasks() {
  static std::vector<std::shared_ptr<RoutineTask>> tasks;
  return tasks;
}

}  // namespace

void Routine::await_suspend(Coroutine caller) {
  promise_type& promise = _coroutine.promise();
  promise.caller = caller;
  promise.task = caller.promise().task;
  // Control returns to the loop in Resume, which continues with this routine.
  promise.task->innermost = _coroutine;
}

bool RoutineHandle::IsRunning() const {
  const auto task = _task.lock();
  return task && !task->ended;
}

void RoutineHandle::Stop() const {
  if (const auto task = _task.lock(); task && !task->ended) task->Stop();
}

void RoutineHandle::await_suspend(Routine::Coroutine waiter) const {
  RoutineTask& task = *waiter.promise().task;
  task.waiting = true;
  // This shared pointer keeps the awaited task alive after the list drops it, so that its `ended`
  // flag can still be read.
  task.awaited = _task.lock();
  task.awaited->waiters.push_back(task.weak_from_this());
}

void Seconds::await_suspend(Routine::Coroutine waiter) const {
  RoutineTask& task = *waiter.promise().task;
  task.waiting = true;
  task.sleptInFrame = Time::Frame();
  task.wakeTime = Time::Now() + _seconds;
}

Routine Tween(float seconds, std::function<void(float)> step, Time::Clock clock) {
  const double start = Time::Now(clock);
  // Time is measured from the start, so errors do not add up. The last step is exactly 1, and a
  // length of 0 takes just that step.
  for (float since = 0; since < seconds; since = static_cast<float>(Time::Now(clock) - start)) {
    step(since / seconds);
    co_await NextFrame();
  }
  step(1);
}

Routine WaitWhile(std::function<bool()> condition) {
  while (condition()) co_await NextFrame();
}

std::shared_ptr<RoutineTask> Scheduler::Add(Routine routine) {
  return Tasks().emplace_back(std::make_shared<RoutineTask>(std::move(routine)));
}

void Scheduler::RunFirstStep(const std::shared_ptr<RoutineTask>& task) { task->Resume(); }

void Scheduler::ResumeDue() {
  auto& tasks = Tasks();
  // Routines may add tasks while they run. Those wait for a later call, and indexing survives the
  // vector's growth.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (RoutineTask& task = *tasks[i]; task.IsDue()) task.Wake();
  }
  // Ended tasks are removed after the loop, so that no index shifts during it.
  std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

}  // namespace bw
