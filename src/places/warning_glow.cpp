/*
 * Runs the colour bounce while the glow is on and the object active; setting the same state again
 * does not restart it.
 */
#include "places/warning_glow.h"

namespace bw {

void WarningGlow::SetOn(bool on) {
  if (std::exchange(_on, on) != on) Refresh();
}

void WarningGlow::OnShow() {
  Fader::OnShow();
  Refresh();
}

void WarningGlow::Refresh() {
  if (_on && IsActive()) {
    BounceColor(_secondsEachWay, kWhite, _color);
  } else {
    StopColorLerp();
  }
}

}  // namespace bw
