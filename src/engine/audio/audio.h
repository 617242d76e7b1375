#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace bw {

class SoundStream;

// Clips are named by their path below the assets, without the ending: "sounds/build", "music/forest".
class Audio {
 public:
  // Plays a clip once, over whatever else is playing.
  static void PlayOneShot(std::string_view clip, float volume = 1, float pitch = 1);
  static std::filesystem::path FileOf(std::string_view clip);

  // Raised with the clip, volume and pitch of each one-shot, heard or not.
  static inline Event<std::string_view, float, float> Played;
};

// Streams one looping tune at a time, until it is stopped or destroyed.
class MusicSource : public Component {
 public:
  MusicSource();
  ~MusicSource() override;

  void Play(std::string_view clip);
  void Stop();
  bool IsPlaying() const { return _stream != nullptr; }
  // The tune last started.
  const std::string& Clip() const { return _clip; }

  float Volume() const { return _volume; }
  void SetVolume(float volume);

 protected:
  void OnDestroy() override { Stop(); }

 private:
  std::string _clip;
  float _volume = 1;
  std::unique_ptr<SoundStream> _stream;
};

}  // namespace bw
