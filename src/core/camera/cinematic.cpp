/*
 * Flies the camera by setting a target and waiting for it to arrive, between one saved view and
 * its return.
 */
#include "core/camera/cinematic.h"

#include "core/game_manager.h"

namespace bw {

Cinematic::Cinematic(Panels panels) : _camera(&GameManager::Instance().GetCameraController()) {
  _camera->PushState();
  if (panels == Panels::Keep) return;
  GameManager::Instance().ClosePanels();
  _camera->SetUseWorldOffset(false);
}

Cinematic::~Cinematic() {
  if (_camera) _camera->PopState();
}

Routine Cinematic::ZoomOut() { return FlyTo(_camera->TargetPosition(), CameraController::kCameraSizeMax); }

Routine Cinematic::FlyTo(Vec2 position, float size) {
  _camera->SetTargetPosition(position);
  _camera->SetTargetSize(size);
  co_await _camera->WaitForDoneMoving();
}

Routine Cinematic::PanTo(Vec2 position) { return FlyTo(position, _camera->TargetSize()); }

Routine Cinematic::End() {
  // The reference is cleared before the wait, so that a routine cut short on the way back does not
  // make the destructor pop a second view.
  co_await std::exchange(_camera, nullptr)->PopState();
  GameManager::Instance().RefreshGUI();
}

}  // namespace bw
