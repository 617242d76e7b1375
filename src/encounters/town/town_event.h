#pragma once

#include "encounters/event_sequence.h"

namespace bw {

class MatingGame;

// A visit to a town: the choice of a mate, the wedding, the card board and the hand-over to the child.
class TownEvent : public EventSequence {
 public:
  static constexpr EventType kType = EventType::Town;

  TownEvent() : EventSequence(kType) {}

  void StartSequence(IActionable* source) override;
  // 0 to 2 are the mates and 3 is the building. The first click selects, the second proposes.
  void OnOptionClicked(int index);
  void DoSelectedAction() override;
  void OnExitSignClicked() override;

  // True again after every visit.
  bool PlayerCanFlee() const { return _playerCanFlee; }
  void SetPlayerCanFlee(bool canFlee) { _playerCanFlee = canFlee; }

  MatingGame& GetMatingGame() const { return *_matingGame; }

  // The hero proposes; the answer is still to come.
  Event<> MateChosen;
  Event<> MatingGameStarted;
  Event<> NewGenerationStarted;
  // Raised for every click, also one that is refused.
  Event<> ExitSignClicked;

 private:
  MatingGame* _matingGame = nullptr;
  bool _playerCanFlee = true;
};

}  // namespace bw
