#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace bw {

class Graphic;

// A named place in the scene's tree. It owns its components and its children; everybody else holds a Ref,
// or a plain pointer when the target lives at least as long as the holder (a view and its own widgets).
class SceneObject : public Trackable {
 public:
  SceneObject(const SceneObject&) = delete;
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  // The tree.
  SceneObject& AddChild(std::string name);
  SceneObject* Parent() const { return _parent; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
  SceneObject* FindChild(std::string_view name) const;
  // The first object of that name at any depth, hidden ones included.
  SceneObject* FindDescendant(std::string_view name) const;
  // Becomes the last child of `parent`, and keeps its local position and scale.
  void SetParent(SceneObject& parent);
  // On a canvas, later siblings are drawn over earlier ones.
  void SetSiblingIndex(int index);
  void BringToFront();

  // Takes effect at once, but the memory lasts to the end of the frame: code may go on using `this`.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Placement within the parent.
  Vec2 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec2 position) { _position = position; }
  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale) { _scale = scale; }
  void SetScale(float scale) { _scale = Vec2(scale); }
  // In degrees, counter-clockwise.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees) { _rotation = degrees; }
  Transform LocalTransform() const { return Transform::Of(_position, _rotation, _scale); }

  // Placement in the world or, below a screen canvas, on that canvas.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  Transform GlobalTransform() const;

  // Multiplies the colour of everything drawn on this object and below it.
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }

  // Adds a component. It is created at once or, inside Scene::Build, when the template stands.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);
  void Remove(Component& component);

  // The searches take any class or interface, and include hidden objects.
  template <typename T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <typename T>
  T* GetInParents() const {
    if (T* match = Get<T>()) return match;
    return _parent ? _parent->GetInParents<T>() : nullptr;
  }
  template <typename T>
  T* GetInChildren() const {
    if (T* match = Get<T>()) return match;
    for (const auto& child : _children) {
      if (T* match = child->GetInChildren<T>()) return match;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> matches;
    Collect(matches);
    return matches;
  }

  // What this object draws; an object has at most one.
  Graphic* GetGraphic() const { return _graphic; }

 private:
  friend class Graphic;
  friend class Scene;

  SceneObject(std::string name, SceneObject* parent);

  template <typename T>
  void Collect(std::vector<T*>& matches) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    for (const auto& child : _children) child->Collect(matches);
  }

  std::unique_ptr<SceneObject> Detach();
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& affected);
  void Dispose();

  Vec2 _position{0};
  Vec2 _scale{1};
  float _rotation = 0;
  Color _tint;
  bool _activeSelf = true;
  bool _activeInHierarchy;
  bool _disposing = false;
  Graphic* _graphic = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
  SceneObject* _parent;
  std::vector<std::unique_ptr<Component>> _components;
  std::string _name;
};

}  // namespace bw
