/*
 * Moves its object by a speed that swings up and down between two bounds.
 */
#include "ui_kit/bounce_script.h"

#include "engine/base/time.h"

namespace bw {

void BounceScript::OnUpdate() {
  constexpr float kJumpRate = 0.02F;
  constexpr float kBound = 1;
  _dribbleOffset += kJumpRate * _dribbleDirection;
  // At 0.02 an update, the first turn comes after about 50 updates.
  if (std::abs(_dribbleOffset) >= kBound) _dribbleDirection = _dribbleOffset > 0 ? -1 : 1;
  Object().SetLocalPosition(Object().LocalPosition() + Vec2{0, _dribbleOffset * _smoothing * Time::Delta()});
}

}  // namespace bw
