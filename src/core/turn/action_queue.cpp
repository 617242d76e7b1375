/*
 * Holds waiting actions in one deque for each priority and runs them from a single loop.
 * ExecuteTopAction takes an entry and starts it; its completion comes back through
 * OnActionComplete, which asks for the next. An action that completes inside its own DoAction only
 * sets a flag for the loop already running, so the stack does not grow.
 */
#include "core/turn/action_queue.h"

#include "engine/base/log.h"

namespace bw {

void ActionQueue::Add(IActionable& actionable, int priority) {
  Component& component = actionable.AsComponent();
  // The name is copied now, because it is still logged when the actionable has been destroyed. A
  // priority other than 0 or 1 makes at() throw.
  _actionList.at(priority).push_back({&actionable, &component, component.ToString()});
}

bool ActionQueue::IsEmpty() const {
  return std::ranges::all_of(_actionList, [](const auto& queue) { return queue.empty(); });
}

void ActionQueue::ExecuteTopAction() {
  _nextWanted = true;
  if (std::exchange(_looping, true)) return;
  while (std::exchange(_nextWanted, false) && !Executing()) {
    if (const std::optional<Entry> next = TakeNext()) {
      Start(*next);
    } else {
      AllActionsComplete.Raise();
    }
  }
  _looping = false;
}

void ActionQueue::Clear() {
  for (auto& queue : _actionList) queue.clear();
}

void ActionQueue::Abandon() {
  Clear();
  _completion.Cancel();
  _currentAction.reset();
  _nextWanted = false;
}

void ActionQueue::OnLateUpdate() {
  if (_currentAction && !_currentAction->component) OnActionComplete();
}

std::optional<ActionQueue::Entry> ActionQueue::TakeNext() {
  // Walks from the highest priority down: with a and b waiting at 0 and c at 1, the order is c, a,
  // b.
  for (auto queue = _actionList.rbegin(); queue != _actionList.rend(); ++queue) {
    while (!queue->empty()) {
      Entry entry = std::move(queue->front());
      queue->pop_front();
      if (entry.component) return entry;
      Log::Warning("Actionable in list has been destroyed. Actionable == {}", entry.name);
    }
  }
  return std::nullopt;
}

void ActionQueue::Start(const Entry& entry) {
  _currentAction = entry;
  ActionStarting.Raise(entry.actionable);
  // A subscriber to ActionStarting may have abandoned the queue or destroyed the actionable. In
  // the second case _currentAction stays set, and OnLateUpdate completes it.
  if (!_currentAction || !entry.component) return;
  _completion = entry.actionable->ActionComplete.Subscribe(this, &ActionQueue::OnActionComplete);
  Log::Info("Action Started: {}", entry.name);
  entry.actionable->DoAction();
}

void ActionQueue::OnActionComplete() {
  Log::Info("Action Complete: {}", _currentAction->name);
  _completion.Cancel();
  // Must be empty before the next line of the queue is asked for, as ExecuteTopAction starts
  // nothing while an action is current.
  _currentAction.reset();
  ActionEnded.Raise();
  ExecuteTopAction();
}

}  // namespace bw
