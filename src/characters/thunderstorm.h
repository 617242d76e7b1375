#pragma once

#include "characters/character.h"

namespace bw {

// A cloud that drifts about like a monster but cannot be fought: it strikes the hero whom it meets.
class Thunderstorm : public Character {
 public:
  using Character::Character;

  void DoAction() override { RunAction(Strike()); }

 protected:
  void InitializeInternal() override;

 private:
  Routine Strike();
};

}  // namespace bw
