#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace bw {

// Clips are named by their path below the assets, without the ending: "sounds/build", "music/forest".
class Audio {
 public:
  // Plays a clip once, over whatever else is playing.
  static void PlayOneShot(std::string_view clip, float volume = 1, float pitch = 1);
  // How long a clip plays, in seconds.
  static float Length(std::string_view clip);
};

// Streams one looping tune at a time, until it is stopped or destroyed.
class MusicSource : public Component {
 public:
  void Play(std::string_view clip);
  void Stop();
  bool IsPlaying() const;
  // The tune last started.
  const std::string& Clip() const;

  float Volume() const;
  void SetVolume(float volume);
};

}  // namespace bw
