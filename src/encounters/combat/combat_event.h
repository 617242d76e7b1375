#pragma once

#include <optional>

#include "encounters/combat/combat_hud.h"
#include "encounters/event_sequence.h"

namespace bw {

class SelectorArrow;

// A fight with the character that opened it: the entrance, and the choice between attack and flight.
class CombatEvent : public EventSequence {
 public:
  static constexpr EventType kType = EventType::Combat;

  CombatEvent() : EventSequence(kType) {}

  void StartSequence(IActionable* source) override;
  void DoSelectedAction() override { OnEnemyClicked(); }
  void OnEnemyClicked();
  void OnExitSignClicked() override;

  // Gives the hero the best roll in the next attack, and the enemy a lower one.
  bool ForcePlayerWin() const { return _forcePlayerWin; }
  void SetForcePlayerWin(bool force) { _forcePlayerWin = force; }
  // True again after every fight.
  void SetPlayerCanFlee(bool canFlee) { _playerCanFlee = canFlee; }

  // For the tutorial to point at.
  Widget& AttackButton() const;
  Widget& PlayerActionCallout() const;

  Event<> RollStarted;
  // The winner sets off to strike.
  Event<> AttackStarted;
  // Raised for every click, also one that is refused.
  Event<> ExitSignClicked;
  Event<> EnemyKilled;

 protected:
  void OnCreate() override;
  void CleanUp() override;

 private:
  void CloseChoice();
  Routine CharactersEnter();
  Routine Attack();
  Routine Flee();

  std::optional<CombatHud> _hud;
  Button* _exitSign = nullptr;
  Readout* _fleeFameLossCallout = nullptr;
  SelectorArrow* _selectorArrow = nullptr;

  Ref<Character> _enemy;
  WorldPlacement _enemyPlacement;
  // The entrance, then the attack or the flight.
  RoutineHandle _routine;
  int _fleeFameChange = 0;
  bool _forcePlayerWin = false;
  bool _playerCanFlee = true;
};

}  // namespace bw
