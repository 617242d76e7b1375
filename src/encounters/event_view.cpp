/*
 * Owns one sequence per encounter kind and shows the one that is asked for. StartEvent looks it up
 * by type and starts it; its SequenceComplete event later hides it and makes the view inactive.
 * ActiveChanged tells listeners of both changes.
 */
#include "encounters/event_view.h"

#include "encounters/combat/combat_event.h"
#include "encounters/forest/forest_event.h"
#include "encounters/shop/shop_event.h"
#include "encounters/town/town_event.h"
#include "engine/base/log.h"

namespace bw {

void EventView::StartEvent(EventType type, IActionable* source) {
  if (_currentSequence) Log::Warning("_currentSequence != null on StartEvent");
  SetActive(true);
  EventSequence* sequence = GetEvent(type);
  if (!sequence) {
    Log::Warning("Sequence for Event Type {} not found.", type);
    // The opener waits for the view to close.
    SetActive(_currentSequence != nullptr);
    return;
  }
  _currentSequence = sequence;
  sequence->SetVisible(true);
  sequence->StartSequence(source);
}

void EventView::ForceClose() {
  // Only starts the closing; `_currentSequence` stays set until the sequence reports completion.
  if (_currentSequence) _currentSequence->EndSequence();
}

void EventView::OnCreate() {
  Register(Add<ForestEvent>("ForestEvent"));
  Register(Add<TownEvent>("TownEvent"));
  Register(Add<CombatEvent>("CombatEvent"));
  Register(Add<ShopEvent>("ShopEvent"));
}

void EventView::Register(EventSequence& sequence) {
  _eventSequences[ToInt(sequence.Type())] = &sequence;
  sequence.SetVisible(false);
  sequence.SequenceComplete.Subscribe(this, [this, &sequence] { OnSequenceComplete(sequence); });
}

void EventView::OnSequenceComplete(EventSequence& sequence) {
  sequence.SetVisible(false);
  // Cleared before ActiveChanged is raised, so that a listener can start the next event without
  // finding this one still current.
  _currentSequence = nullptr;
  SetActive(false);
}

void EventView::SetActive(bool active) {
  // Raises the event only on a real change, so repeated calls with the same value stay silent.
  if (std::exchange(_active, active) != active) ActiveChanged.Raise(active);
}

}  // namespace bw
