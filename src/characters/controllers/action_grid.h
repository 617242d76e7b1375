#pragma once

#include <array>

#include "core/coords.h"
#include "engine/scene/scene_object.h"

namespace bw {

class CharacterController;

// The move cursor, which travels with the hero: a frame around its cell while it may stay, and an arrow
// for each way it may go.
class ActionGrid : public Component {
 public:
  // A new child of the hero's object.
  static ActionGrid& Create(SceneObject& hero);

  void Refresh(const CharacterController& controller);
  // Fading out ends by hiding the cursor.
  void Fade(bool fadeIn);
  bool Offers(Direction direction) const { return _marks[ToInt(direction)]->ActiveSelf(); }

 private:
  Routine DoFade(float alpha);

  std::array<SceneObject*, kEnumCount<Direction>> _marks{};
  RoutineHandle _fade;
};

}  // namespace bw
