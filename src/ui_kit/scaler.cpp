/*
 * Scales an object up and back from a remembered rest scale, as one pulse or a repeating bounce.
 * _bouncing is shared by both: while it is set Pulse starts nothing, and clearing it lets the
 * bounce run out.
 */
#include "ui_kit/scaler.h"

#include "engine/base/time.h"

namespace bw {

RoutineHandle Scaler::Pulse(Time::Clock clock) {
  return _bouncing ? _pulseRoutine : Restart(_pulseRoutine, DoPulse(clock));
}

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

void Scaler::ShowPulseAt(float t) {
  // The triangle 1 - |2t - 1| runs from 0 at t = 0 to 1 at t = 0.5 and back, so a maxScale of 1.2
  // is reached halfway.
  Object().SetScale(_startScale * SmoothStep(1.F, _settings.maxScale, 1 - std::abs(2 * t - 1)));
}

Routine Scaler::DoPulse(Time::Clock clock) {
  return Tween(_settings.pulseDuration, [this](float t) { ShowPulseAt(t); }, clock);
}

// One flat loop, so that a bounce that goes on for ever allocates nothing.
Routine Scaler::DoBounce() {
  _bouncing = true;
  while (_bouncing) {
    for (const double start = Time::Now(); Time::Since(start) < _settings.pulseDuration;
         co_await NextFrame()) {
      ShowPulseAt(Time::Since(start) / _settings.pulseDuration);
    }
    // The loop ends without showing t = 1, so the exact rest scale is set here.
    ShowPulseAt(1);
    co_await Seconds(_settings.bounceDelay);
  }
}

}  // namespace bw
