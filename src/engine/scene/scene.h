#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/scene/scene_object.h"

namespace bw {

// The tree of everything that exists, and the stepping of its components. There is one at a time.
class Scene {
 public:
  // Fills an object with children and components.
  using Builder = std::function<void(SceneObject&)>;

  Scene();
  Scene(const Scene&) = delete;
  ~Scene();

  static Scene& Current() { return *_current; }

  // The parent of everything in the running scene.
  static SceneObject& Root() { return *_current->_root; }
  // The parent of what outlives a scene change. Nothing below it is drawn.
  static SceneObject& Persistent() { return *_current->_persistent; }

  template <typename T>
  static T* Find() {
    return Root().GetInChildren<T>();
  }

  // Makes an object from a template: the components that `builder` adds are created, in the order added, only
  // when it has returned (the outermost one, if builders nest), so each can find the others.
  static SceneObject& Build(SceneObject& parent, std::string name, const Builder& builder);

  // Scenes are numbered in the order in which they are registered.
  static void Register(Builder builder) { _current->_builders.push_back(std::move(builder)); }
  // Replaces the running scene at the start of the next frame, and lets game time run again.
  static void Load(int index) { _current->_pendingIndex = index; }
  static bool IsLoading() { return _current->_pendingIndex.has_value(); }
  // -1 before the first scene.
  static int Index() { return _current->_index; }

  // Rises whenever an object is added, removed, moved in the tree, shown or hidden.
  static std::uint64_t Version() { return _current->_version; }

  // For the engine, in this order: changes the scene if asked to and starts what is new; then, after the
  // interface has had its input, runs the updates, the routines and the late updates, and frees the
  // destroyed.
  void BeginFrame();
  void RunFrame();

 private:
  friend class Component;
  friend class SceneObject;

  struct Doomed {
    Ref<SceneObject> object;
    double time;
  };

  void CreateOrDefer(Component& component);
  void Assemble(SceneObject& object, const Builder& builder);
  void StartNewComponents();
  void DestroyDoomed();
  static void RunStep(std::vector<Ref<Component>>& components, void (Component::*step)());

  static inline Scene* _current = nullptr;

  std::unique_ptr<SceneObject> _persistent;
  std::unique_ptr<SceneObject> _root;
  std::vector<Builder> _builders;
  std::optional<int> _pendingIndex;
  int _index = -1;
  std::uint64_t _version = 0;
  int _buildDepth = 0;
  std::vector<Ref<Component>> _uncreated;
  std::vector<Ref<Component>> _starting;
  std::vector<Ref<Component>> _updating;
  std::vector<Ref<Component>> _lateUpdating;
  std::vector<Doomed> _doomed;
  std::vector<std::unique_ptr<Trackable>> _garbage;
};

}  // namespace bw
