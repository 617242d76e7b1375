#pragma once

#include "engine/scene/component.h"

namespace bw {

class Character;

// Draws a character who stands in a town smaller and to one side, so that the town stays in view: the hero on
// the left, anyone else on the right. Only the figure moves, not the character.
class TownStance : public Component {
 public:
  explicit TownStance(Character& character) : _character(character) {}

 protected:
  void OnCreate() override { RequestLateUpdates(); }
  void OnShow() override { SetShare(IsInTown() ? 1 : 0); }
  void OnLateUpdate() override;

 private:
  bool IsInTown() const;
  void SetShare(float share);

  Character& _character;
  // 0 in the middle of the cell, 1 at the side.
  float _share = 0;
};

}  // namespace bw
