#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/routine/routine.h"

namespace bw {

class SceneObject;

// A piece of behaviour on a scene object. Its constructor only takes values: it has no object yet.
// Its steps, in order:
//
//   OnCreate      once its whole template stands (see Scene::Build), also on a hidden object
//   OnShow        each time it becomes active and enabled, also right after OnCreate
//   OnStart       once, before its first frame, so not while it stays hidden
//   OnUpdate      each frame while shown, after RequestUpdates()
//   OnLateUpdate  after all updates and routines, after RequestLateUpdates()
//   OnHide        each time it stops being active and enabled, also just before OnDestroy
//   OnDestroy     once; Refs to it read null afterwards
class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;

  SceneObject& Object() const { return *_object; }

  // Whether its object and all of that object's ancestors are active.
  bool IsActive() const;
  // A disabled component gets no frames; its routines go on.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _enabled && IsActive(); }

  // Runs the routine's first step at once. It ends early when this component's object is hidden or destroyed.
  // On a hidden object nothing runs and the handle is empty.
  RoutineHandle StartRoutine(Routine routine);
  // Stops the routine in `handle`, and starts this one in its place.
  RoutineHandle Restart(RoutineHandle& handle, Routine routine);
  void StopAllRoutines();

  // How log lines name it.
  virtual std::string ToString() const;

 protected:
  virtual void OnCreate() {}
  virtual void OnShow() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnHide() {}
  virtual void OnDestroy() {}

  void RequestUpdates();
  void RequestLateUpdates();

 private:
  friend class Scene;
  friend class SceneObject;

  // Lets a subclass register with its object the moment it is added, ahead of OnCreate.
  virtual void OnAttach() {}

  void Create();
  void RefreshShown();
  void Dispose();

  SceneObject* _object = nullptr;
  std::vector<RoutineHandle> _routines;
  bool _enabled = true;
  bool _created = false;
  bool _shown = false;
  bool _started = false;
  bool _disposing = false;
};

}  // namespace bw
