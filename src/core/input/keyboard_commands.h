#pragma once

#include "engine/scene/component.h"

namespace bw {

// Turns keys into the commands of the game scene. The arrows are the hero's controller's, and the camera has
// keys of its own.
class KeyboardCommands : public Component {
 protected:
  void OnCreate() override { RequestUpdates(); }
  void OnUpdate() override;
};

}  // namespace bw
