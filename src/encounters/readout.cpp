/*
 * Shows an icon beside a text, hides whichever of them is left out, and animates the pair by
 * scaling or shifting it.
 */
#include "encounters/readout.h"

#include "ui_kit/scaler.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr ScalerSettings kPulse{.maxScale = 1.35F, .pulseDuration = 0.5F};
constexpr float kFlightTime = 0.25F;

}  // namespace

void Readout::Show(const Sprite* icon, std::string text) {
  _icon->SetSprite(icon);
  _icon->SetVisible(icon != nullptr);
  SetText(std::move(text));
}

void Readout::SetText(std::string text) {
  // Emptiness is tested first, because the next line moves the string away.
  _text->SetVisible(!text.empty());
  _text->SetText(std::move(text));
}

RoutineHandle Readout::Pulse() { return Object().Get<Scaler>()->Pulse(); }

RoutineHandle Readout::FlyTo(const Widget& target) {
  // The way is measured once, at the start, so a target that moves during the flight is not
  // followed.
  const Vec2 way = target.CanvasRect().Center() - CanvasRect().Center();
  return StartRoutine(Tween(kFlightTime, [this, way](float t) { SetShift(SmoothStep(Vec2{0}, way, t)); }));
}

void Readout::OnCreate() {
  const float height = GetFrame().size.y;
  _icon = &Add<Image>("Icon", nullptr, Sized(height, height));
  _style.wrap = false;
  _text = &kit::Label(*this, "", _style, Sized(GetFrame().size.x == kFit ? kFit : kFill, kFill));
  Object().Add<Scaler>(kPulse);
}

}  // namespace bw
