#pragma once

#include "engine/scene/scene_object.h"

namespace bw {

enum class FadeDirection { In, Out };

// Fades and colours everything drawn on its object and below it, through the object's tint. Each time the
// object is shown it starts from its own colours again.
class Fader : public Component {
 public:
  // In place of an alpha: each colour keeps its own.
  static constexpr float kOwnAlpha = -1;

  // A fade and a colour effect each stop the other. Fading in shows the object; fading out does not hide it.
  RoutineHandle Fade(FadeDirection direction, float duration, Time::Clock clock = Time::Game);
  // Back and forth, `duration` each way, until stopped.
  void BounceColor(float duration, Color startColor, Color endColor, float alpha = kOwnAlpha);
  void BounceColorRainbow(float duration, float alpha = kOwnAlpha);
  void StopColorLerp();
  bool IsColorFading() const { return _colorFading; }

  // One change of colour, for another component to run.
  Routine DoColorLerp(float duration, Color startColor, Color endColor, float alpha = kOwnAlpha);

  void SetAlpha(float alpha) { SetColor(Object().Tint().WithAlpha(alpha)); }
  void SetColor(Color color) { Object().SetTint(color); }
  void ResetColors() { SetColor(kWhite); }

 protected:
  void OnShow() override { ResetColors(); }

 private:
  void Cycle(std::vector<Color> colors, float duration, float alpha);
  Routine DoCycle(std::vector<Color> colors, float duration, float alpha);

  RoutineHandle _routine;
  bool _colorFading = false;
};

}  // namespace bw
