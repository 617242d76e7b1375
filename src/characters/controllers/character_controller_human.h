#pragma once

#include "characters/controllers/character_controller.h"

namespace bw {

class ActionGrid;

// Lets the player choose the hero's move, by the arrow keys, the space bar (stay) or a tap on a node.
class CharacterControllerHuman : public CharacterController {
 public:
  explicit CharacterControllerHuman(ActionGrid& actionGrid) : _actionGrid(actionGrid) {}

  ActionGrid& GetActionGrid() const { return _actionGrid; }

  void RefreshPossibleMoves(bool mustMove, bool includeBorderPaths) override;
  // Checks nothing: ask CanMoveToCoords first.
  void SetTargetCoords(Coords coords);

  // The player has chosen.
  Event<Node*> TargetNodeChanged;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  ActionGrid& _actionGrid;
};

}  // namespace bw
