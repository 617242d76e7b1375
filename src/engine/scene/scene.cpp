/*
 * Steps the tree frame by frame. BeginFrame swaps in a requested scene; RunFrame drives updates,
 * routines, timed destruction and late updates, starting new components before each of the two
 * update passes. Components enter the work lists as Refs, so one destroyed meanwhile reads null
 * and is skipped. What is destroyed waits in _garbage until the frame ends, which keeps plain
 * pointers to it valid during the steps.
 */
#include "engine/scene/scene.h"

#include "engine/base/time.h"
#include "engine/routine/scheduler.h"

namespace bw {

Scene::Scene()
    : _persistent(new SceneObject("Persistent", nullptr)), _root(new SceneObject("Scene", nullptr)) {
  _current = this;
}

Scene::~Scene() {
  _root->Dispose();
  _persistent->Dispose();
  Scheduler::ResumeDue();  // Nothing is left to resume; this forgets the stopped routines.
  _current = nullptr;
}

SceneObject& Scene::Build(SceneObject& parent, std::string name, const Builder& builder) {
  SceneObject& object = parent.AddChild(std::move(name));
  _current->Assemble(object, builder);
  return object;
}

void Scene::BeginFrame() {
  if (_pendingIndex) {
    // Cleared before the builder runs, so a Load() made while building is kept for the next frame.
    _index = *std::exchange(_pendingIndex, std::nullopt);
    _root->Dispose();
    _garbage.push_back(std::exchange(_root, std::unique_ptr<SceneObject>(new SceneObject("Scene", nullptr))));
    Time::SetScale(1);
    Assemble(*_root, _builders.at(_index));
  }
  StartNewComponents();
}

void Scene::RunFrame() {
  StartNewComponents();
  RunStep(_updating, &Component::OnUpdate);
  Scheduler::ResumeDue();
  DestroyDoomed();
  StartNewComponents();
  RunStep(_lateUpdating, &Component::OnLateUpdate);
  _garbage.clear();
}

void Scene::CreateOrDefer(Component& component) {
  if (_buildDepth > 0) {
    _uncreated.emplace_back(&component);
  } else {
    component.Create();
  }
}

void Scene::Assemble(SceneObject& object, const Builder& builder) {
  ++_buildDepth;
  try {
    builder(object);
  } catch (...) {
    if (--_buildDepth == 0) _uncreated.clear();
    throw;
  }
  if (--_buildDepth > 0) return;
  // Taken out first, because an OnCreate may build further objects, which fill and empty the list
  // anew.
  for (const Ref<Component>& component : std::exchange(_uncreated, {})) {
    if (component) component->Create();
  }
}

void Scene::StartNewComponents() {
  // By index, because a component that starts may show others.
  for (std::size_t i = 0; i < _starting.size(); ++i) {
    Component* component = _starting[i];
    // The exchange comes last: a component hidden by now stays unstarted, and RefreshShown queues
    // it again when it is next shown.
    if (!component || !component->_shown || std::exchange(component->_started, true)) continue;
    component->OnStart();
  }
  _starting.clear();
}

void Scene::DestroyDoomed() {
  for (std::size_t i = 0; i < _doomed.size(); ++i) {
    if (SceneObject* object = _doomed[i].object; object && Time::Now() >= _doomed[i].time) object->Destroy();
  }
  std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object; });
}

void Scene::RunStep(std::vector<Ref<Component>>& components, void (Component::*step)()) {
  // The count is fixed up front, so a component registered by a step waits for the next pass.
  // Indexing still works when the vector grows.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i];
    if (component && component->_shown && component->_started) (component->*step)();
  }
  std::erase_if(components, [](const Ref<Component>& component) { return !component; });
}

}  // namespace bw
