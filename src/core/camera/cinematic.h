#pragma once

#include "core/camera/camera_controller.h"

namespace bw {

// Borrows the camera to show the player something. It is a local of the routine that plays the scene:
//
//   Cinematic cinematic;
//   co_await cinematic.ZoomOut();
//   co_await cinematic.FlyTo(oracle->Position());
//   co_await Seconds(2);
//   co_await cinematic.End();
//
// If the routine is cut short, the player's view comes back all the same.
class Cinematic {
 public:
  static constexpr float kCloseUpSize = 2.3F;

  enum class Panels { Close, Keep };

  // Saves the view. Unless told to keep them, it closes the panels and uses the whole screen.
  explicit Cinematic(Panels panels = Panels::Close);
  Cinematic(const Cinematic&) = delete;
  ~Cinematic();

  // Each lasts until the camera has arrived.
  Routine ZoomOut();
  Routine FlyTo(Vec2 position, float size = kCloseUpSize);
  Routine PanTo(Vec2 position);
  // Flies back to the saved view, and then brings the panels back.
  Routine End();

 private:
  // Null once the view has been given back.
  Ref<CameraController> _camera;
};

}  // namespace bw
