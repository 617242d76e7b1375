#pragma once

#include "core/audio/sound_type.h"
#include "engine/routine/routine.h"

namespace bw {

enum class Gesture { Swing, Cheer };

// The hero works a place: makes the gesture, and at its height, where this ends, the place answers with
// `sound`.
Routine PlayGesture(Gesture gesture, SoundType sound);

}  // namespace bw
