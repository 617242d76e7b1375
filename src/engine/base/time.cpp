/*
 * Resets the clocks and moves them on by a frame, scaling only game time.
 */
#include "engine/base/time.h"

namespace bw {

void Time::Reset(Date today) {
  _now = _unscaledNow = 0;
  _delta = 0;
  _scale = 1;
  _frame = 0;
  _today = today;
}

void Time::Advance(float realSeconds) {
  _delta = realSeconds * _scale;
  _now += _delta;
  _unscaledNow += realSeconds;
  ++_frame;
}

}  // namespace bw
