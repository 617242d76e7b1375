#include "core/camera/camera_controller.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "hud/sidebar/sidebar.h"

namespace bw {
namespace {

constexpr Rect kBounds{{-6.5F, -5.5F}, {25.5F, 26.5F}};
// While the sidebar is open, the view centres its target in the middle of what the sidebar leaves free.
constexpr float kSidebarShift = Sidebar::kWidth / 2;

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
  return _focus != TargetPosition() || _sidebarShare != SidebarShareGoal() ||
         GetCamera().Size() != TargetSize();
}

Vec2 CameraController::CanvasFocus() const { return {-_sidebarShare * kSidebarShift, 0}; }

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
  _focus = TargetPosition();
  _sidebarShare = SidebarShareGoal();
  Place();
}

void CameraController::SetSize(float newSize) {
  SetTargetSize(newSize);
  GetCamera().SetSize(TargetSize());
}

void CameraController::OnCreate() {
  SetSize(GetCamera().Size());
  _focus = Object().LocalPosition();
  RequestUpdates();
}

// The target and the shift for the sidebar ease apart, so that the interface can follow the shift alone.
void CameraController::OnUpdate() {
  if (!_targetLocked && !Input::Held(Key::Control)) ReadKeys();
  _focus = Ease(_focus, TargetPosition(), kMoveRate);
  _sidebarShare = Ease(_sidebarShare, SidebarShareGoal(), kMoveRate);
  GetCamera().SetSize(Ease(GetCamera().Size(), TargetSize(), kZoomRate));
  Place();
}

float CameraController::SidebarShareGoal() const { return UseWorldOffset() ? 1 : 0; }

// The canvas and the view differ in size only by the zoom.
void CameraController::Place() {
  const float worldPerCanvas = GetCamera().ViewSize().x / kCanvasSize.x;
  Object().SetLocalPosition(_focus - CanvasFocus() * worldPerCanvas);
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
