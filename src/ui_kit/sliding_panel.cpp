/*
 * Moves a panel off the canvas and back by animating a shift from its laid-out place. SetOpen
 * records the wanted state and starts Slide, which ends in Rest. Jumps, and slides cut short by
 * hiding, go to Rest directly, which settles the object by _open.
 */
#include "ui_kit/sliding_panel.h"

namespace bw {
namespace {

constexpr float kSlideTime = 0.3F;
// Tabs, badges and shadows stick out of a panel's own box.
constexpr float kOverhang = 40;

}  // namespace

RoutineHandle SlidingPanel::SetOpen(bool open, bool animate) {
  if (std::exchange(_open, open) == open) return _slideRoutine;
  _slideRoutine.Stop();
  if (open && !Object().ActiveSelf()) {
    Object().SetActive(true);
    // Only a hidden panel starts from outside; one caught while sliding out is still active and
    // turns round where it is.
    if (animate) Panel().SetShift(ClosedShift());
  }
  if (!animate || !IsActive()) {
    Rest();
    return {};
  }
  const RoutineHandle slide = Restart(_slideRoutine, Slide());
  if (open) OpenChanged.Raise(true);
  return slide;
}

void SlidingPanel::OnCreate() {
  if (!_open) Object().SetActive(false);
  if (_start == Start::SlidingIn) SetOpen(true);
}

void SlidingPanel::OnHide() {
  if (_sliding) Rest();
}

Vec2 SlidingPanel::ClosedShift() const {
  // The box includes the present shift, which is therefore added back. With the canvas's left edge
  // at 0 and the panel's right edge laid out at 500, Left gives -500 - 40 = -540; already shifted
  // by -200, it gives -200 - 300 - 40, the same.
  const Rect box = Panel().CanvasRect();
  const Vec2 shift = Panel().Shift();
  switch (_direction) {
    case SlideDirection::Left: return {shift.x + kCanvasRect.min.x - box.max.x - kOverhang, 0};
    case SlideDirection::Up: return {0, shift.y + kCanvasRect.max.y - box.min.y + kOverhang};
    case SlideDirection::Right: return {shift.x + kCanvasRect.max.x - box.min.x + kOverhang, 0};
    case SlideDirection::Down: break;
  }
  return {0, shift.y + kCanvasRect.min.y - box.max.y - kOverhang};
}

Routine SlidingPanel::Slide() {
  _sliding = true;
  Widget& panel = Panel();
  const Vec2 from = panel.Shift();
  const Vec2 to = _open ? Vec2{0} : ClosedShift();
  const bool arrived = glm::length(to - from) < 0.01F;
  co_await Tween(arrived ? 0 : kSlideTime, [&](float t) { panel.SetShift(SmoothStep(from, to, t)); });
  Rest();
  if (!_open) OpenChanged.Raise(false);
}

// A closed panel rests hidden in its laid-out place, so that what flies to it still has somewhere to go.
void SlidingPanel::Rest() {
  // Cleared first, so that an OnHide brought about by SetActive does not come back here.
  _sliding = false;
  Panel().SetShift({0, 0});
  Object().SetActive(_open);
}

}  // namespace bw
