/*
 * Tweens the overlay from its present colour to a target, with no duration when both are equal.
 */
#include "ui_kit/screen_fader.h"

namespace bw {

RoutineHandle ScreenFader::FadeTo(Color targetColor, float duration) {
  const Color start = GetColor();
  return Restart(_fadeRoutine, Tween(start == targetColor ? 0 : duration,
                                     [=, this](float t) { SetColor(Lerp(start, targetColor, t)); }));
}

}  // namespace bw
