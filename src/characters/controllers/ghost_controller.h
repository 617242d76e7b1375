#pragma once

#include "characters/controllers/character_controller_ai.h"

namespace bw {

// While no town of its area is haunted, the ghost walks to one and haunts it. Otherwise it wanders.
class GhostController : public CharacterControllerAI {
 public:
  void RefreshPossibleMoves(bool mustMove, bool includeBorderPaths) override;

 private:
  void HauntTargetNode();
};

}  // namespace bw
