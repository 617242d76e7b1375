#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace bw {

// One handler's place in an event. Dropping it does not unsubscribe; Cancel does.
class Subscription {
 public:
  Subscription() = default;

  void Cancel() {
    if (const auto slot = _slot.lock()) slot->owner = nullptr;
  }

 private:
  template <typename... Args>
  friend class Event;

  struct Slot {
    Ref<const Trackable> owner;
  };

  explicit Subscription(std::weak_ptr<Slot> slot) : _slot(std::move(slot)) {}

  std::weak_ptr<Slot> _slot;
};

// Calls its handlers in subscription order, inside Raise. A handler added during a raise waits for the next
// one. Each handler has an owner, and never runs once that is destroyed, so nobody unsubscribes to clean up.
//
// A handler is a method of the owner or any callable; it takes all of the event's arguments, or none.
template <typename... Args>
class Event {
 public:
  Event() = default;
  // A copy starts without handlers.
  Event(const Event& /*other*/) {}
  Event& operator=(const Event&) = delete;

  template <typename Owner, typename Handler>
  Subscription Subscribe(Owner* owner, Handler handler) {
    return Add(owner, Bind(owner, std::move(handler)), false);
  }

  // Subscribes for the next raise only.
  template <typename Owner, typename Handler>
  Subscription Once(Owner* owner, Handler handler) {
    return Add(owner, Bind(owner, std::move(handler)), true);
  }

  // Removes every handler of `owner`.
  void Unsubscribe(const Trackable* owner) {
    for (const auto& slot : _slots) {
      if (slot->owner == owner) slot->owner = nullptr;
    }
  }

  bool HasSubscribers() const {
    return std::ranges::any_of(_slots, [](const auto& slot) { return slot->owner != nullptr; });
  }

  void Raise(Args... args) {
    ++_raising;
    for (std::size_t i = 0, count = _slots.size(); i < count; ++i) {
      Slot& slot = *_slots[i];
      if (!slot.owner) continue;
      if (slot.once) slot.owner = nullptr;
      slot.handler(args...);
    }
    --_raising;
  }

 private:
  struct Slot : Subscription::Slot {
    std::function<void(Args...)> handler;
    bool once = false;
  };

  template <typename Owner, typename Handler>
  static auto Bind(Owner* owner, Handler handler) {
    return [=](Args... args) mutable {
      if constexpr (!std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler, Args...>) {
          handler(args...);
        } else {
          handler();
        }
      } else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
        (owner->*handler)(args...);
      } else {
        (owner->*handler)();
      }
    };
  }

  Subscription Add(const Trackable* owner, std::function<void(Args...)> handler, bool once) {
    if (_raising == 0) std::erase_if(_slots, [](const auto& slot) { return !slot->owner; });
    _slots.push_back(std::make_shared<Slot>(Slot{{owner}, std::move(handler), once}));
    return Subscription(_slots.back());
  }

  std::vector<std::shared_ptr<Slot>> _slots;
  int _raising = 0;
};

}  // namespace bw
