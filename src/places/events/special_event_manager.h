#pragma once

#include <vector>

#include "core/turn/actionable.h"
#include "places/events/special_event_type.h"

namespace bw {

class BinaryReader;
class BinaryWriter;
struct SpecialEvent;

// Stages the special events: the camera flies to a place and a toast says what happened there. As a turn
// action, once a generation, it tells of the doom or plays the next event of its shuffled schedule.
class SpecialEventManager : public Component, public IActionable {
 public:
  bool HasAction() override { return false; }
  void DoAction() override { DoNextSpecialEvent(); }
  void DoNextSpecialEvent();

  // Stages one event about the object of a place or a character, and raises ActionComplete when it is over,
  // or at once when it cannot happen. A routine can wait for the handle instead; a place uses Announce.
  RoutineHandle DoEvent(SpecialEventType type, SceneObject* target = nullptr);

  const std::vector<SpecialEventType>& Schedule() const { return _specialEventList; }
  int NextEventIndex() const { return _currEventIndex; }

  void Save(BinaryWriter& writer) const;
  void Load(BinaryReader& reader, int saveFileVersion);

 protected:
  void OnCreate() override;

 private:
  SpecialEventType TakeScheduledEvent();
  Routine ShowEventTarget(SpecialEvent event);

  std::vector<SpecialEventType> _specialEventList;
  int _currEventIndex = 0;
};

}  // namespace bw
