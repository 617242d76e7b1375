#include "ui_kit/dialog.h"

#include "engine/base/time.h"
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
  _window->Object().Add<Scaler>(kPopUpPulse);
  return *_window;
}

void Dialog::PopUp() {
  StartRoutine(Fade(FadeDirection::In));
  if (Time::Scale() != 0) _window->Object().Get<Scaler>()->Pulse();
}

Routine Dialog::Fade(FadeDirection direction) {
  Fader& fader = *Object().Get<Fader>();
  const RoutineHandle fade = fader.Fade(direction, kFadeTime);
  co_await WaitWhile([fade] { return fade.IsRunning() && Time::Scale() != 0; });
  if (fade.IsRunning()) fader.Fade(direction, 0);
}

}  // namespace bw
