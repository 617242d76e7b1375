#pragma once

#include "engine/ui/image.h"

namespace bw {

// A colour over the whole screen, transparent until somebody fades it.
class ScreenFader : public ColorBox {
 public:
  ScreenFader() : ColorBox(kWhite.WithAlpha(0), Overlay()) {}

  // Goes on from whatever colour an earlier fade has reached.
  RoutineHandle FadeTo(Color targetColor, float duration);

 private:
  RoutineHandle _fadeRoutine;
};

}  // namespace bw
