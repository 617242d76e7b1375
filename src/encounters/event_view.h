#pragma once

#include <array>

#include "encounters/event_type.h"
#include "engine/ui/widget.h"

namespace bw {

class EventSequence;
class IActionable;

// The modal layer over the map in which encounters play. It owns one sequence for each EventType.
class EventView : public Widget {
 public:
  EventView() : Widget(Overlay()) {}

  // Whoever waits for the encounter listens for ActiveChanged(false) before calling this.
  void StartEvent(EventType type, IActionable* source);
  // Starts closing the open encounter, if there is one.
  void ForceClose();

  bool Active() const { return _active; }
  Event<bool> ActiveChanged;

  // The sequences exist from this view's OnCreate on. A type that is no EventType has none.
  EventSequence* GetEvent(EventType type) const {
    return ToInt(type) >= 0 && ToInt(type) < std::ssize(_eventSequences) ? _eventSequences[ToInt(type)]
                                                                         : nullptr;
  }
  EventSequence* GetCurrentSequence() const { return _currentSequence; }
  // GetEvent<CombatEvent>(), for a sequence that is known to exist.
  template <typename Sequence>
  Sequence& GetEvent() const {
    return static_cast<Sequence&>(*GetEvent(Sequence::kType));
  }

 protected:
  void OnCreate() override;

 private:
  void Register(EventSequence& sequence);
  void OnSequenceComplete(EventSequence& sequence);
  void SetActive(bool active);

  std::array<EventSequence*, kEnumCount<EventType>> _eventSequences{};
  EventSequence* _currentSequence = nullptr;
  bool _active = false;
};

}  // namespace bw
