#pragma once

#include "characters/controllers/character_controller_ai.h"

namespace bw {

// The robot walks to an improvement beside a town and damages it once a year until it is gone; then it picks
// another. One that has been sent to its lair stays with that.
class RobotController : public CharacterControllerAI {
 public:
  void RefreshPossibleMoves(bool mustMove, bool includeBorderPaths) override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

 private:
  void FindTargetToDamage();

  int _prevDamageYear = 0;
};

}  // namespace bw
