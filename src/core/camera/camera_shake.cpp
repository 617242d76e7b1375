/*
 * Throws the object about by random offsets that shrink as the intensity runs out, then takes the
 * last offset back. The shift and turn now in force are remembered, which lets a new shake take
 * over from a running one without drift.
 */
#include "core/camera/camera_shake.h"

#include "engine/base/dice.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/ui/widget.h"

namespace bw {

void CameraShake::Shake(float intensity, float decay) { Restart(_routine, DoShake(intensity, decay)); }

Routine CameraShake::DoShake(float intensity, float decay) {
  Dice& dice = Dice::Looks();
  // A shake whose intensity is no greater than its decay does not move the object.
  intensity -= decay;
  while (intensity > 0) {
    const Vec2 shift = Transform::Of({0, 0}, dice.Uniform(0, 360), Vec2(intensity)) * Vec2{dice.Value(), 0};
    Displace(shift, dice.Uniform(-intensity, intensity));
    co_await NextFrame();
    intensity -= decay * Time::Delta() / Engine::kFrameTime;
  }
  Rest();
}

// Only the difference is applied, so that the object may be moved by others meanwhile.
void CameraShake::Displace(Vec2 shift, float turn) {
  // If the shift in force is {2, 0} and the new one is {-1, 0}, the object moves by {-3, 0}.
  const Vec2 step = shift - std::exchange(_shift, shift);
  if (auto* widget = Object().Get<Widget>()) {
    widget->SetShift(widget->Shift() + step);
  } else {
    Object().SetLocalPosition(Object().LocalPosition() + step);
  }
  Object().SetRotation(Object().Rotation() + turn - std::exchange(_turn, turn));
}

void CameraShake::Rest() { Displace({0, 0}, 0); }

}  // namespace bw
