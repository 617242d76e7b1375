#include "ui_kit/scaler.h"

namespace bw {

RoutineHandle Scaler::Pulse() { return _bouncing ? _pulseRoutine : Restart(_pulseRoutine, DoPulse()); }

RoutineHandle Scaler::Bounce() {
  if (_bouncing && _bounceRoutine.IsRunning()) return _bounceRoutine;
  return Restart(_bounceRoutine, DoBounce());
}

void Scaler::SetRestScale(float scale) {
  _startScale = Vec2(scale);
  Object().SetScale(_startScale);
}

void Scaler::OnCreate() { _startScale = Object().Scale(); }

// Being hidden may have cut a pulse short.
void Scaler::OnShow() {
  Object().SetScale(_startScale);
  if (_bouncing) Bounce();
}

void Scaler::OnStart() {
  if (_settings.bounceOnStart) Bounce();
}

Routine Scaler::DoPulse() {
  co_await Tween(_settings.pulseDuration, [this](float t) {
    Object().SetScale(_startScale * SmoothStep(1.F, _settings.maxScale, 1 - std::abs(2 * t - 1)));
  });
}

Routine Scaler::DoBounce() {
  _bouncing = true;
  while (_bouncing) {
    co_await DoPulse();
    co_await Seconds(_settings.bounceDelay);
  }
}

}  // namespace bw
