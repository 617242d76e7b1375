#pragma once

#include "engine/scene/scene_object.h"

namespace bw {

// Shakes its object, which may be a widget, and leaves it exactly as it was.
class CameraShake : public Component {
 public:
  // `intensity` is in the object's units, and in degrees; it falls by `decay` sixty times a second.
  void Shake(float intensity, float decay);

 protected:
  void OnHide() override { Rest(); }

 private:
  Routine DoShake(float intensity, float decay);
  void Displace(Vec2 shift, float turn);
  void Rest();

  RoutineHandle _routine;
  Vec2 _shift{0};
  float _turn = 0;
};

}  // namespace bw
