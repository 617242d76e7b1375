/*
 * Follows one press from its start to its end and decides which gesture it is. Each update gathers
 * the pointers, starts or restarts the press if they changed, and then inspects, pans and zooms,
 * or treats the release as a tap. _pointerDown says that a press is running, and _panZoomActive
 * that it has become a drag or pinch. When the game stops waiting for a move, a running press is
 * dropped without effect.
 */
#include "core/input/world_input.h"

#include <numeric>

#include "core/camera/camera_controller.h"
#include "core/game_manager.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "hud/sidebar/sidebar.h"
#include "world/nodes/node.h"
#include "world/world_base.h"

namespace bw {
namespace {

constexpr float kLongPressTime = 0.5F;
constexpr float kDragInches = 0.2F;
// For a screen that does not tell its size.
constexpr float kDragPixels = 10;
constexpr float kZoomPerNotch = 0.05F;
// Fingers closer than this, on the canvas, say nothing about the zoom.
constexpr float kLeastPinch = 1;

CameraController& TheCamera() { return GameManager::Instance().GetCameraController(); }

// The result is in canvas units, like the pointer positions. At 160 dots per inch and 2 pixels per
// unit, 0.2 inches are 32 pixels or 16 units.
float DragThreshold() {
  const Engine& engine = Engine::Current();
  const float pixels = engine.DotsPerInch() > 0 ? kDragInches * engine.DotsPerInch() : kDragPixels;
  return pixels / engine.PixelsPerCanvasUnit();
}

bool AnyTouch(TouchPhase phase) {
  return std::ranges::any_of(Input::Touches(), [phase](const Touch& touch) { return touch.phase == phase; });
}

std::vector<Vec2> ReadPointers() {
  std::vector<Vec2> pointers;
  for (const Touch& touch : Input::Touches()) {
    // A lifted finger is still listed with the phase Ended. Leaving it out makes the list empty
    // when the last one goes, which is how a release is noticed.
    if (touch.phase != TouchPhase::Ended) pointers.push_back(touch.position);
  }
  if (pointers.empty() && Input::Held(MouseButton::Left)) pointers.push_back(Input::MousePosition());
  return pointers;
}

Vec2 Average(const std::vector<Vec2>& pointers) {
  // A right click alone yields no pointers, and this also avoids dividing by zero.
  if (pointers.empty()) return Input::MousePosition();
  return std::reduce(pointers.begin(), pointers.end(), Vec2{0}) / static_cast<float>(pointers.size());
}

// What the fog covers cannot be pointed at.
Node* ShownNodeAt(Vec2 point) {
  Node* node = GameManager::Instance().GetWorld().GetNode(TheCamera().GetCamera().CanvasToWorld(point));
  return node && node->IsActive() ? node : nullptr;
}

void ZoomByWheel() {
  if (Input::Wheel() == 0 || !kCanvasRect.Contains(Input::MousePosition())) return;
  // One notch multiplies the target size by 0.95, or by 1.05 the other way, so the steps are in
  // proportion to the current size.
  TheCamera().SetTargetSize(TheCamera().TargetSize() * (1 - kZoomPerNotch * Input::Wheel()));
}

}  // namespace

void WorldInput::OnUpdate() {
  if (!GameManager::Instance().WaitingForPlayerMove()) return EndPress();
  ZoomByWheel();

  const Pointers pointers = ReadPointers();
  const bool pressed =
      Input::Pressed(MouseButton::Left) || Input::Pressed(MouseButton::Right) || AnyTouch(TouchPhase::Began);
  // One of several fingers was lifted. The average jumps to those that remain, so the press is
  // started anew from there.
  const bool fingerLifted = _pointerDown && AnyTouch(TouchPhase::Ended) && !pointers.empty();
  if (pressed || fingerLifted) BeginPress(pointers);
  if (!_pointerDown) return;

  // Tested before the release, so a press let go after this time still inspects instead of
  // tapping.
  const bool heldLong = !_panZoomActive && Time::Since(_mouseDownTime) >= kLongPressTime;
  if (heldLong || (Input::Pressed(MouseButton::Right) && !_panZoomActive)) {
    Inspect();
  } else if (!pointers.empty()) {
    PanAndZoom(pointers);
  } else {
    // Taken before EndPress clears it. A finished drag reports null, as does a tap where no node
    // is shown.
    Node* tapped = _panZoomActive ? nullptr : _targetNode.Get();
    EndPress();
    GameManager::Instance().OnNodeClicked(tapped);
  }
}

// Also when the fingers of a running press change, so that the map does not jump.
void WorldInput::BeginPress(const Pointers& pointers) {
  const Vec2 position = Average(pointers);
  // The size and distance noted here are the base for the whole pinch, and only the first two
  // fingers are measured. When a pinch drops to one finger, _panZoomActive is still set, so
  // neither branch runs and the press goes on as a pan.
  if (pointers.size() > 1) {
    _startCameraSize = TheCamera().TargetSize();
    _startTouchDistance = glm::distance(pointers[0], pointers[1]);
  } else if (!_panZoomActive) {
    if (!kCanvasRect.Contains(position) || Interface::HitTest(position)) return EndPress();
    _targetNode = ShownNodeAt(position);
  }
  _pointerDown = true;
  _startPos = _prevAveragePos = position;
  _mouseDownTime = Time::Now();
}

void WorldInput::PanAndZoom(const Pointers& pointers) {
  const Vec2 position = Average(pointers);
  // Stays set until the press ends, so dragging back to the start does not make it a tap again.
  if (pointers.size() > 1 || glm::distance(position, _startPos) >= DragThreshold()) _panZoomActive = true;
  if (!_panZoomActive) return;

  const Camera& camera = TheCamera().GetCamera();
  // Previous minus current moves the camera against the fingers, which keeps the map under them.
  // As _prevAveragePos stays at the start until the threshold is passed, the first move makes up
  // the whole distance.
  TheCamera().MoveTarget(camera.CanvasToWorld(_prevAveragePos) - camera.CanvasToWorld(position));
  _prevAveragePos = position;
  if (pointers.size() < 2) return;

  const float distance = glm::distance(pointers[0], pointers[1]);
  // A base too short to divide by sensibly is replaced by the current distance. After that,
  // spreading from 100 to 200 halves the starting camera size.
  if (_startTouchDistance < kLeastPinch) {
    _startTouchDistance = distance;
  } else if (distance >= kLeastPinch) {
    TheCamera().SetSize(_startCameraSize * _startTouchDistance / distance);
  }
}

void WorldInput::Inspect() {
  // A press on no shown node leaves the sidebar as it is.
  if (_targetNode) GameManager::Instance().GetSidebar().SetTargetNode(_targetNode);
  EndPress();
}

void WorldInput::EndPress() {
  _pointerDown = false;
  _panZoomActive = false;
  _targetNode = nullptr;
}

}  // namespace bw
