#include "core/camera/camera_controller.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "hud/sidebar/sidebar.h"

namespace bw {
namespace {

constexpr Rect kBounds{{-6.5F, -5.5F}, {25.5F, 26.5F}};
// In widths of the view.
constexpr float kViewportOffset = Sidebar::kWidth / 2 / kCanvasSize.x;

// Speeds are this many times the way still to go, each second, but never less than kSlowest.
constexpr float kMoveRate = 4;
constexpr float kZoomRate = 3;
constexpr float kSlowest = 1;

// In camera sizes per second.
constexpr float kKeyPanSpeed = 3;
constexpr float kHomeSize = 4;

template <typename T>
T Ease(const T& from, const T& target, float rate) {
  return MoveTowards(from, target, std::max(rate * glm::length(target - from), kSlowest) * Time::Delta());
}

float KeyAxis(Key less, Key more) {
  return (Input::Held(more) ? 1.F : 0.F) - (Input::Held(less) ? 1.F : 0.F);
}

}  // namespace

void CameraController::SetTargetPosition(Vec2 position) { _view.targetPosition = kBounds.Clamp(position); }

void CameraController::SetTargetSize(float size) {
  _view.targetSize = std::clamp(size, kCameraSizeMin, kCameraSizeMax);
}

bool CameraController::Moving() const {
  return Object().LocalPosition() != OffsetPosition() || GetCamera().Size() != TargetSize();
}

Routine CameraController::WaitForDoneMoving() {
  return WaitWhile([camera = Ref(this)] { return camera && camera->Moving(); });
}

RoutineHandle CameraController::PopState() {
  if (!_cameraStates.empty()) {
    _view = _cameraStates.back();
    _cameraStates.pop_back();
  }
  return StartRoutine(WaitForDoneMoving());
}

void CameraController::MoveTarget(Vec2 movement) { JumpTo(TargetPosition() + movement); }

void CameraController::JumpTo(Vec2 position) {
  SetTargetPosition(position);
  Object().SetLocalPosition(OffsetPosition());
}

void CameraController::SetSize(float newSize) {
  SetTargetSize(newSize);
  GetCamera().SetSize(TargetSize());
}

void CameraController::OnCreate() {
  SetSize(GetCamera().Size());
  RequestUpdates();
}

void CameraController::OnUpdate() {
  if (!_targetLocked && !Input::Held(Key::Control)) ReadKeys();
  Object().SetLocalPosition(Ease(Object().LocalPosition(), OffsetPosition(), kMoveRate));
  GetCamera().SetSize(Ease(GetCamera().Size(), TargetSize(), kZoomRate));
}

Vec2 CameraController::OffsetPosition() const {
  return TargetPosition() + Vec2{UseWorldOffset() ? kViewportOffset * GetCamera().ViewSize().x : 0, 0};
}

void CameraController::ReadKeys() {
  if (Input::Pressed(Key::H)) {
    SetTargetPosition(ThePlayer().Object().Position());
    SetTargetSize(kHomeSize);
  }
  const Vec2 way{KeyAxis(Key::A, Key::D), KeyAxis(Key::S, Key::W)};
  SetTargetPosition(TargetPosition() + way * (kKeyPanSpeed * GetCamera().Size() * Time::Delta()));
}

}  // namespace bw
