#pragma once

#include <optional>

#include "encounters/event_sequence.h"
#include "encounters/town/hand_over.h"
#include "encounters/town/town_hud.h"
#include "encounters/town/town_square.h"
#include "encounters/town/wedding.h"

namespace bw {

class MatingGame;

// A visit to a town, and the choice of a mate. A yes leads on to the Wedding, the MatingGame and the
// HandOver.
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
  void SetPlayerCanFlee(bool canFlee) { _playerCanFlee = canFlee; }

  int SelectedOption() const { return _selectedOption; }
  const TownSquare& Square() const { return *_square; }
  MatingGame& GetMatingGame() const { return *_matingGame; }

  // The hero proposes; the answer is still to come.
  Event<> MateChosen;
  Event<> MatingGameStarted;
  Event<> NewGenerationStarted;
  // Raised for every click, also one that is refused.
  Event<> ExitSignClicked;

 protected:
  void OnCreate() override;
  void PlaySequence() override;
  void CleanUp() override;
  void MoveSelection(int step) override;

 private:
  bool IsOption(int index) const;
  void Select(int option);
  void Propose();
  Routine RunToSelectedOption();
  Routine Marry(Hero& mate);
  Routine Leave();

  TownSquare* _square = nullptr;
  Button* _exitSign = nullptr;
  MatingGame* _matingGame = nullptr;
  std::optional<TownHud> _hud;
  std::optional<Wedding> _wedding;
  std::optional<HandOver> _handOver;

  Town* _hostTown = nullptr;
  int _selectedOption = TownSquare::kNoOption;
  // Walking to an option, marrying or leaving: one at a time.
  RoutineHandle _optionRoutine;
  bool _playerCanFlee = true;
};

}  // namespace bw
