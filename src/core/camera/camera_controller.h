#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace bw {

// Eases the camera on its object towards a target position and size, keeps the target clear of the sidebar,
// and lets the player pan with keys. See Cinematic for showing the player something.
class CameraController : public Component {
 public:
  static constexpr float kCameraSizeMin = 1.5F;
  static constexpr float kCameraSizeMax = 11;

  Camera& GetCamera() const { return *Object().Get<Camera>(); }

  // Both are kept within their limits.
  Vec2 TargetPosition() const { return _view.targetPosition; }
  void SetTargetPosition(Vec2 position);
  float TargetSize() const { return _view.targetSize; }
  void SetTargetSize(float size);
  // Whether the target shows in the middle of what the sidebar leaves free, in place of the screen's middle.
  bool UseWorldOffset() const { return _view.useWorldOffset; }
  void SetUseWorldOffset(bool use) { _view.useWorldOffset = use; }
  // While locked, the camera keys do nothing.
  void SetTargetLocked(bool locked) { _targetLocked = locked; }

  bool Moving() const;
  Routine WaitForDoneMoving();
  // Where on the canvas the view shows its target: the middle of the screen or, while the sidebar is open, of
  // what it leaves free. It moves with the view.
  Vec2 CanvasFocus() const;

  // Saves the view, and goes back to the one last saved. Popping returns the way back, to wait for.
  void PushState() { _cameraStates.push_back(_view); }
  RoutineHandle PopState();

  // These take effect at once, without easing.
  void MoveTarget(Vec2 movement);
  void JumpTo(Vec2 position);
  void SetSize(float newSize);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct CameraState {
    Vec2 targetPosition{0};
    float targetSize = kCameraSizeMin;
    bool useWorldOffset = true;
  };

  float SidebarShareGoal() const;
  void Place();
  void ReadKeys();

  CameraState _view;
  // Where the view is, and how much of the shift for the sidebar it has, on their ways to the target.
  Vec2 _focus{0};
  float _sidebarShare = 1;
  std::vector<CameraState> _cameraStates;
  bool _targetLocked = true;
};

}  // namespace bw
