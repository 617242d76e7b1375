#pragma once

#include <memory>

namespace bw {

// Something that a Ref can point at and that can own event handlers.
class Trackable {
 public:
  Trackable() = default;
  // A copy is a new thing: references to the original do not follow it.
  Trackable(const Trackable& /*other*/) {}
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { MarkDestroyed(); }

  bool IsDestroyed() const { return !*_alive; }

 protected:
  void MarkDestroyed() { *_alive = false; }

 private:
  template <typename T>
  friend class Ref;

  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// A weak pointer that reads as null once its target is destroyed. It converts to and from `T*`.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target) {
    if (target) _alive = static_cast<const Trackable*>(target)->_alive;
  }

  T* Get() const { return _alive && *_alive ? _target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* _target = nullptr;
  std::shared_ptr<const bool> _alive;
};

}  // namespace bw
