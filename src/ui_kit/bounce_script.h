#pragma once

#include "engine/scene/scene_object.h"

namespace bw {

// Lets its object drift slowly up and down. `smoothing` sets how far, in the units that it moves in.
class BounceScript : public Component {
 public:
  explicit BounceScript(float smoothing = 0.1F) : _smoothing(smoothing) {}

 protected:
  void OnCreate() override { RequestUpdates(); }
  void OnUpdate() override;

 private:
  float _smoothing;
  float _dribbleOffset = 0;
  float _dribbleDirection = 1;
};

}  // namespace bw
