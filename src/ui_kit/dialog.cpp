/*
 * Gives a dialog its panel, fade and pulse. AddWindow must come first, as PopUp and Fade use what
 * it adds without a check.
 */
#include "ui_kit/dialog.h"

#include "ui_kit/scaler.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr float kFadeTime = 0.25F;
constexpr ScalerSettings kPopUpPulse{.maxScale = 1.04F, .pulseDuration = 0.4F};

}  // namespace

Image& Dialog::AddWindow(Frame frame, Flow flow) {
  Object().Add<Fader>();
  _window = &kit::Panel(*this, frame, flow);
  // The Scaler is on the window and the Fader on the dialog, so the pulse moves the panel alone.
  _window->Object().Add<Scaler>(kPopUpPulse);
  return *_window;
}

void Dialog::PopUp() {
  Fade(FadeDirection::In);
  _window->Object().Get<Scaler>()->Pulse(Time::Real);
}

RoutineHandle Dialog::Fade(FadeDirection direction) {
  return Object().Get<Fader>()->Fade(direction, kFadeTime, Time::Real);
}

}  // namespace bw
