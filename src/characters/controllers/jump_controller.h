#pragma once

#include "characters/controllers/character_controller_ai.h"
#include "world/nodes/node_type.h"

namespace bw {

// A jumper never walks, and so never flees. Every few years it vanishes, and comes up on a random place of
// one kind in its area. The count is not saved: it jumps in the first turn after a load.
class JumpController : public CharacterControllerAI {
 public:
  JumpController(NodeType moveNodeType, int yearsBetweenJumps)
      : _moveNodeType(moveNodeType), _yearsBetweenJumps(yearsBetweenJumps) {}

  bool IsJumpingThisTurn() const { return _yearsUntilNextJump == _yearsBetweenJumps; }

  void Initialize() override { _yearsUntilNextJump = _yearsBetweenJumps; }
  void RefreshPossibleMoves(bool mustMove, bool includeBorderPaths) override;

 private:
  NodeType _moveNodeType;
  int _yearsBetweenJumps;
  int _yearsUntilNextJump = 0;
};

}  // namespace bw
