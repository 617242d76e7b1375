#include "loot/callouts/callout.h"

#include "engine/text/format.h"
#include "engine/ui/canvas.h"
#include "loot/stat_bonus.h"
#include "ui_kit/scaler.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr float kAnimationTime = 0.25F;
constexpr float kPulseTime = 0.5F;
// What an offset of 1 spans beside a widget, in canvas units.
constexpr float kScreenUnit = 72;
constexpr float kFigureUnit = 0.66F;
// In canvas units: a flight that is no longer than this is over before it starts.
constexpr float kArrivalDistance = 2;
// In heights of the callout.
constexpr float kTextSize = 0.42F;
constexpr float kTextDrop = 0.24F;

}  // namespace

void Callout::SetContent(const Loot& loot) {
  SetIcon(loot.CalloutIcon());
  const auto* bonus = dynamic_cast<const StatBonus*>(&loot);
  SetText(bonus ? FormatSignedNumber(bonus->Value()) : "");
  TextStyle style = LabelStyle();
  if (bonus && bonus->Type() == StatBonusType::Lifespan) {
    style.color = kit::kYearsBrown;
    style.outlineColor = kit::kCream;
    // Dark letters need a wider halo to stand out from the hourglass.
    style.outline *= 2;
  }
  _text->SetStyle(style);
}

RoutineHandle Callout::GrowUp(const SceneObject& target) { return Animate(Resize(&target, 0, 1)); }

RoutineHandle Callout::ShrinkDown(const SceneObject& target) { return Animate(Resize(&target, 1, 0)); }

RoutineHandle Callout::MoveTo(const SceneObject& target, Vec2 offset) {
  return Animate(Fly(&target, offset));
}

void Callout::StartTracking(const SceneObject& target) {
  _animation.Stop();
  if (!std::exchange(_hasTracked, true)) RequestLateUpdates();
  _trackedTarget = &target;
  PlaceAt(target, _offset);
}

void Callout::PlaceAt(const SceneObject& target, Vec2 offset) {
  if (IsOnScreenCanvas(Object()) || IsOnScreenCanvas(target)) {
    SetPosition(PositionBeside(target, offset));
  } else {
    // Not by way of the camera, which would make it tremble.
    Object().SetPosition(target.Position() + offset);
  }
}

void Callout::OnCreate() {
  const float height = GetFrame().size.y;
  _icon = &Add<Image>("Icon");
  // Long numbers stick out at the sides.
  _text =
      &Add<Text>("Text", LabelStyle(), At(Anchor::Center, {3 * height, height}, {0, -kTextDrop * height}));
  _scaler = &Object().Add<Scaler>(ScalerSettings{.pulseDuration = kPulseTime});
  SetGrowth(_growth);
}

void Callout::OnLateUpdate() {
  if (_trackedTarget) PlaceAt(*_trackedTarget, _offset);
}

RoutineHandle Callout::Animate(Routine animation) {
  _trackedTarget = nullptr;
  return Restart(_animation, std::move(animation));
}

// It rises out of its target as it grows, and sinks back as it shrinks.
Routine Callout::Resize(Target target, float from, float to) {
  co_await Tween(kAnimationTime, [&](float t) {
    SetGrowth(Lerp(from, to, t));
    if (target) PlaceAt(*target, _offset * _growth);
  });
}

Routine Callout::Fly(Target target, Vec2 offset) {
  const Vec2 start = CanvasPosition(Object());
  const bool arrived = glm::distance(start, PositionBeside(*target, offset)) <= kArrivalDistance;
  co_await Tween(arrived ? 0 : kAnimationTime, [&](float t) {
    if (target) SetPosition(SmoothStep(start, PositionBeside(*target, offset), t));
  });
  _offset = offset;
}

// On the screen canvas. A callout of the HUD stays whole on the screen, also above a slot at its edge.
Vec2 Callout::PositionBeside(const SceneObject& target, Vec2 offset) const {
  // A figure in an encounter is much larger than on the map, and would otherwise get the callout in its face.
  const float unit = std::max(kScreenUnit, target.Scale().y * kFigureUnit);
  const Vec2 position = IsOnScreenCanvas(target) ? CanvasPosition(target) + offset * unit
                                                 : Camera::Main()->WorldToCanvas(target.Position() + offset);
  if (!IsOnScreenCanvas(Object())) return position;
  return Rect::Around({0, 0}, kCanvasSize - GetFrame().size.y * _growth).Clamp(position);
}

// Through the shift, so that a callout that a screen has laid out can leave its place too.
void Callout::SetPosition(Vec2 canvasPosition) {
  const Vec2 before = Object().LocalPosition();
  SetCanvasPosition(Object(), canvasPosition);
  const Vec2 step = Object().LocalPosition() - before;
  Object().SetLocalPosition(before);
  SetShift(Shift() + step);
}

// The parts grow, not the object: its scale is the pulse's.
void Callout::SetGrowth(float growth) {
  _growth = growth;
  _icon->Object().SetScale(growth);
  _text->Object().SetScale(growth);
}

TextStyle Callout::LabelStyle() const {
  TextStyle style = kit::Outlined(kTextSize * GetFrame().size.y);
  style.wrap = false;
  return style;
}

}  // namespace bw
