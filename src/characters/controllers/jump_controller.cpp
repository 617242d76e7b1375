#include "characters/controllers/jump_controller.h"

#include "characters/character.h"
#include "engine/base/dice.h"
#include "world/world_area.h"

namespace bw {

void JumpController::RefreshPossibleMoves(bool /*mustMove*/, bool /*includeBorderPaths*/) {
  _yearsUntilNextJump = std::max(_yearsUntilNextJump - 1, 0);
  if (_yearsUntilNextJump > 0) return;
  // Looked up for each jump, because places come and go.
  const std::vector<Node*> nodes = GetCharacter().HostWorldArea()->FindNodes(_moveNodeType);
  if (nodes.empty()) return;
  SetTargetNode(Dice::Game().Pick(nodes));
  SetDestination(TargetNode()->WorldAreaCoords());
  _yearsUntilNextJump = _yearsBetweenJumps;
}

}  // namespace bw
