#pragma once

#include <AL/alc.h>

#include "engine/backends/sound_device.h"

namespace bw {

// Plays through an opened device, and closes it in the end. Null when `device` is, or cannot be set up.
std::unique_ptr<SoundDevice> MakeOpenAlDevice(ALCdevice* device, const ALCint* attributes = nullptr);

}  // namespace bw
