#pragma once

#include <array>
#include <deque>
#include <optional>

#include "core/turn/actionable.h"

namespace bw {

// Runs actions one at a time: the urgent ones first, and otherwise in the order added. However many of them
// complete at once, they run from one loop and never nest. One that is destroyed while it runs counts as
// complete.
class ActionQueue : public Component {
 public:
  // Only queues; see ExecuteTopAction.
  void Add(IActionable& actionable, int priority);
  bool IsEmpty() const;
  bool Executing() const { return _currentAction.has_value(); }

  // Works through the queue, and raises AllActionsComplete at its end.
  void ExecuteTopAction();
  // Drops what waits. The running action goes on.
  void Clear();
  // Also stops waiting for the running action, and raises nothing.
  void Abandon();

  // Just before the action's DoAction.
  Event<IActionable*> ActionStarting;
  Event<> ActionEnded;
  Event<> AllActionsComplete;

 protected:
  void OnCreate() override { RequestLateUpdates(); }
  void OnLateUpdate() override;

 private:
  struct Entry {
    IActionable* actionable;
    // Null once the actionable is destroyed; only the name may be used then.
    Ref<Component> component;
    std::string name;
  };

  std::optional<Entry> TakeNext();
  void Start(const Entry& entry);
  void OnActionComplete();

  std::array<std::deque<Entry>, kUrgentPriority + 1> _actionList;
  std::optional<Entry> _currentAction;
  Subscription _completion;
  bool _looping = false;
  bool _nextWanted = false;
};

}  // namespace bw
