#pragma once

#include "engine/scene/component.h"

namespace bw {

// Urgent actions run before all normal ones.
inline constexpr int kNormalPriority = 0;
inline constexpr int kUrgentPriority = 1;

// Something that acts in a turn. Every implementer is also a Component. The game manager queues it, calls
// DoAction, and starts the next action when this one has completed: exactly once, at once or later.
class IActionable {
 public:
  virtual ~IActionable() = default;

  virtual bool HasAction() = 0;
  virtual void DoAction() = 0;

  Component& AsComponent() { return dynamic_cast<Component&>(*this); }

  void ReportActionComplete() { ActionComplete.Raise(this); }
  Event<IActionable*> ActionComplete;

 protected:
  // Plays a timed action, and reports it complete when the routine ends or is cut short by its object being
  // hidden. The routine itself reports nothing. (The action queue sees to an action that is destroyed.)
  void RunAction(Routine routine);
};

}  // namespace bw
