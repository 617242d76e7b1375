#pragma once

#include "engine/scene/scene_object.h"

namespace bw {

struct ScalerSettings {
  float maxScale = 1.2F;
  float pulseDuration = 1;
  float bounceDelay = 0;
  bool bounceOnStart = false;
};

// Draws the eye to its object by letting it swell and shrink back: once, or until told to stop.
class Scaler : public Component {
 public:
  explicit Scaler(ScalerSettings settings = {}) : _settings(settings) {}

  // Starts over when it is already pulsing; does nothing while it bounces.
  RoutineHandle Pulse(Time::Clock clock = Time::Game);
  RoutineHandle Bounce();
  // The bounce ends after its present pulse.
  void Stop() { _bouncing = false; }
  // Gives the object the size that its pulses start from.
  void SetRestScale(float scale);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnStart() override;

 private:
  void ShowPulseAt(float t);
  Routine DoPulse(Time::Clock clock);
  Routine DoBounce();

  ScalerSettings _settings;
  RoutineHandle _pulseRoutine;
  RoutineHandle _bounceRoutine;
  Vec2 _startScale{1};
  bool _bouncing = false;
};

}  // namespace bw
