/*
 * Turns changes in a component's state into its steps. Creation, enabling, disposal and the
 * object's own changes of activity all lead to RefreshShown, which compares the state now due with
 * the last one and calls OnShow or OnHide only when they differ. Routines depend on activity
 * alone.
 */
#include "engine/scene/component.h"

#include "engine/routine/scheduler.h"
#include "engine/scene/scene.h"

namespace bw {

bool Component::IsActive() const { return !_disposing && _object->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshShown();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  RoutineHandle handle;
  return Restart(handle, std::move(routine));
}

RoutineHandle Component::Restart(RoutineHandle& handle, Routine routine) {
  std::exchange(handle, {}).Stop();
  if (!IsActive()) return {};
  std::erase_if(_routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
  const auto task = Scheduler::Add(std::move(routine));
  handle = _routines.emplace_back(task);
  // This step may itself change or replace `handle`, so the result below is made from `task`
  // instead of being read back.
  Scheduler::RunFirstStep(task);
  return RoutineHandle(task);
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

std::string Component::ToString() const { return _object->Name(); }

void Component::RequestUpdates() { Scene::Current()._updating.emplace_back(this); }

void Component::RequestLateUpdates() { Scene::Current()._lateUpdating.emplace_back(this); }

void Component::Create() {
  OnCreate();
  _created = true;
  RefreshShown();
}

void Component::RefreshShown() {
  if (!IsActive()) StopAllRoutines();
  const bool shown = _created && IsActiveAndEnabled();
  if (shown == _shown) return;
  _shown = shown;
  if (!shown) return OnHide();
  if (!_started) Scene::Current()._starting.emplace_back(this);
  OnShow();
}

void Component::Dispose() {
  if (std::exchange(_disposing, true)) return;
  // With _disposing set, IsActive() is false, so this stops the routines and calls OnHide before
  // OnDestroy.
  RefreshShown();
  if (_created) OnDestroy();
  MarkDestroyed();
}

}  // namespace bw
