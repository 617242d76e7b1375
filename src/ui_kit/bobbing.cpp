/*
 * Moves objects up and down with each update: ArrowBouncer sets its height outright from the
 * clock, while BounceScript adds a step to wherever its object stands.
 */
#include "ui_kit/bobbing.h"

#include <numbers>

#include "engine/base/time.h"

namespace bw {

void ArrowBouncer::OnUpdate() {
  constexpr float kHeight = 115;
  constexpr float kSwing = 30;
  // The sine repeats every 2 units of Time::Now(): 115 at 0, 145 at 0.5, 85 at 1.5.
  Object().SetLocalPosition(
      {0, kHeight + kSwing * static_cast<float>(std::sin(std::numbers::pi * Time::Now()))});
}

void BounceScript::OnUpdate() {
  constexpr float kJumpRate = 0.02F;
  constexpr float kBound = 1;
  _dribbleOffset += kJumpRate * _dribbleDirection;
  if (std::abs(_dribbleOffset) >= kBound) _dribbleDirection = _dribbleOffset > 0 ? -1 : 1;
  Object().SetLocalPosition(Object().LocalPosition() + Vec2{0, _dribbleOffset * _smoothing * Time::Delta()});
}

}  // namespace bw
