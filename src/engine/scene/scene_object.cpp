/*
 * Keeps the tree of objects and passes activity and destruction down it. Ownership sits in the
 * parent's _children; moving, reordering and destroying an object all take it out through Detach,
 * which also raises the scene's version. Steps called along the way may change the tree, so flags
 * are set and plain pointers collected before the steps run. What is removed goes to the scene's
 * _garbage, so those pointers hold until the frame ends.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/time.h"
#include "engine/render/graphic.h"
#include "engine/scene/scene.h"

namespace bw {
namespace {

// The target must be in the list. The others keep their order, which for children is the order of
// drawing.
template <typename T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* target) {
  const auto found = std::ranges::find(owners, target, &std::unique_ptr<T>::get);
  std::unique_ptr<T> owner = std::move(*found);
  owners.erase(found);
  return owner;
}

// A list to walk while the steps that run change the original.
template <typename T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& owners) {
  std::vector<T*> pointers;
  pointers.reserve(owners.size());
  for (const auto& owner : owners) pointers.push_back(owner.get());
  return pointers;
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : _activeInHierarchy(!parent || parent->_activeInHierarchy), _parent(parent), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string name) {
  ++Scene::Current()._version;
  return *_children.emplace_back(new SceneObject(std::move(name), this));
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  const auto found = std::ranges::find(_children, name, &SceneObject::_name);
  return found == _children.end() ? nullptr : found->get();
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    if (SceneObject* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

void SceneObject::SetParent(SceneObject& parent) {
  if (_disposing || _parent == &parent) return;
  // Detach looks in the old parent's list, so it must run before _parent changes.
  parent._children.push_back(Detach());
  _parent = &parent;
  RefreshActive();
}

void SceneObject::SetSiblingIndex(int index) {
  if (_disposing) return;
  auto& siblings = _parent->_children;
  auto self = Detach();
  // The object is already out, so the size counts only the others: among four children, index 9
  // becomes 3, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

void SceneObject::BringToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void SceneObject::Destroy() {
  if (_disposing) return;
  Dispose();
  Scene::Current()._garbage.push_back(Detach());
}

void SceneObject::DestroyAfter(float seconds) {
  Scene::Current()._doomed.push_back({this, Time::Now() + seconds});
}

void SceneObject::DestroyChildren() {
  for (SceneObject* child : Snapshot(_children)) child->Destroy();
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  ++Scene::Current()._version;
  RefreshActive();
}

Vec2 SceneObject::Position() const { return _parent ? _parent->GlobalTransform() * _position : _position; }

void SceneObject::SetPosition(Vec2 position) {
  // A parent at (10, 0) without rotation or scaling turns (12, 5) into the local (2, 5).
  _position = _parent ? _parent->GlobalTransform().Inverse() * position : position;
}

Transform SceneObject::GlobalTransform() const {
  return _parent ? _parent->GlobalTransform() * LocalTransform() : LocalTransform();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._object = this;
  added.OnAttach();
  Scene::Current().CreateOrDefer(added);
  return added;
}

void SceneObject::Remove(Component& component) {
  if (component._disposing) return;
  component.Dispose();
  if (_graphic == &component) _graphic = nullptr;
  Scene::Current()._garbage.push_back(Extract(_components, &component));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  ++Scene::Current()._version;
  return Extract(_parent->_children, this);
}

// Every flag of the subtree is right before the first step runs.
void SceneObject::RefreshActive() {
  std::vector<Component*> affected;
  PropagateActive(affected);
  for (Component* component : affected) component->RefreshShown();
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
  const bool active = _activeSelf && !_disposing && (!_parent || _parent->_activeInHierarchy);
  // A child's flag depends only on its own state and its parent's flag, so an unchanged flag here
  // leaves the whole subtree unchanged. A child that is switched off itself is thus passed over
  // when its parent hides.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  for (const auto& component : _components) affected.push_back(component.get());
  for (const auto& child : _children) child->PropagateActive(affected);
}

void SceneObject::Dispose() {
  if (std::exchange(_disposing, true)) return;
  // As _disposing makes the object inactive, the shown components of the whole subtree get OnHide
  // here, before the first OnDestroy.
  RefreshActive();
  for (Component* component : Snapshot(_components)) component->Dispose();
  for (SceneObject* child : Snapshot(_children)) {
    // A step may have moved the child to another parent meanwhile; it then lives on.
    if (child->_parent == this) child->Dispose();
  }
  MarkDestroyed();
}

}  // namespace bw
