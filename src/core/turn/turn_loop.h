#pragma once

#include "core/turn/action_queue.h"

namespace bw {

class Node;

// The round of a turn: its opening actions, the wait for the player, everybody's move, the actions that the
// move brings about, and the passing of the year.
class TurnLoop : public Component {
 public:
  explicit TurnLoop(ActionQueue& actions) : _actions(actions) {}

  void StartTurn();
  // Breaks off the turn wherever it stands. Nothing more happens until the next StartTurn.
  void Abandon();

  void AddAction(IActionable& actionable, int priority);
  void DropWaitingActions() { _actions.Clear(); }
  bool ExecutingActions() const { return _actions.Executing(); }

  void OnNodeClicked(Node* node);

 protected:
  void OnCreate() override { RequestUpdates(); }
  void OnStart() override;
  void OnUpdate() override { RunWaitingActions(); }

 private:
  void RunWaitingActions();
  void WaitForPlayer();
  void OnPlayerTargetChanged(Node* target);
  void Advance();
  void OnMoveCharactersComplete();
  void OnPlayerMovedDuringAction();
  void AllActionsComplete();
  void AddIfItHasAction(IActionable& actionable, int priority = kNormalPriority);

  ActionQueue& _actions;
  Subscription _worldMoved;
  Subscription _playerMoved;
};

}  // namespace bw
