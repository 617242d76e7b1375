#include "core/turn/actionable.h"

#include "core/game_manager.h"

namespace bw {
namespace {

Routine ReportAfter(RoutineHandle action, Ref<Component> actor) {
  co_await action;
  if (actor) dynamic_cast<IActionable&>(*actor).ReportActionComplete();
}

}  // namespace

void IActionable::RunAction(Routine routine) {
  const RoutineHandle action = AsComponent().StartRoutine(std::move(routine));
  // The manager is never hidden, so the wait outlasts whatever happens to the actor.
  GameManager::Instance().StartRoutine(ReportAfter(action, &AsComponent()));
}

}  // namespace bw
