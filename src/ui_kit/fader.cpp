/*
 * Animates an object's tint. Fades and colour cycles share _routine, so that starting one replaces
 * the other, and _colorFading tells whether a cycle holds it. DoColorLerp touches neither field,
 * as its caller runs the tween.
 */
#include "ui_kit/fader.h"

#include "engine/base/time.h"

namespace bw {

RoutineHandle Fader::Fade(FadeDirection direction, float duration, Time::Clock clock) {
  const bool in = direction == FadeDirection::In;
  // Otherwise StopColorLerp would take the new fade for a cycle and stop it.
  _colorFading = false;
  // Shown before the tween starts, because OnShow resets the tint and would wipe out an alpha set
  // earlier.
  if (in) Object().SetActive(true);
  return Restart(_routine, Tween(duration, [this, in](float t) { SetAlpha(in ? t : 1 - t); }, clock));
}

void Fader::BounceColor(float duration, Color startColor, Color endColor, float alpha) {
  Cycle({startColor, endColor}, duration, alpha);
}

void Fader::BounceColorRainbow(float duration, float alpha) {
  Cycle({kWhite, kMagenta, kWhite, kYellow, kWhite, kGreen, kWhite, kCyan}, duration, alpha);
}

void Fader::StopColorLerp() {
  if (!std::exchange(_colorFading, false)) return;
  _routine.Stop();
  ResetColors();
}

Routine Fader::DoColorLerp(float duration, Color startColor, Color endColor, float alpha) {
  if (alpha >= 0) startColor.a = endColor.a = alpha;
  return Tween(duration, [fader = Ref(this), startColor, endColor](float t) {
    if (fader) fader->SetColor(Lerp(startColor, endColor, t));
  });
}

void Fader::Cycle(std::vector<Color> colors, float duration, float alpha) {
  Object().SetActive(true);
  _colorFading = Restart(_routine, DoCycle(std::move(colors), duration, alpha)).IsRunning();
}

Routine Fader::DoCycle(std::vector<Color> colors, float duration, float alpha) {
  for (const double start = Time::Now();; co_await NextFrame()) {
    const float legs = Time::Since(start) / duration;
    const auto leg = static_cast<std::size_t>(legs);
    // With two colours and a duration of 2, 5 seconds give 2.5 legs: leg 2 wraps to colour 0, and
    // the blend is half-way to colour 1.
    const Color color =
        Lerp(colors[leg % colors.size()], colors[(leg + 1) % colors.size()], legs - std::floor(legs));
    SetColor(alpha >= 0 ? color.WithAlpha(alpha) : color);
  }
}

}  // namespace bw
