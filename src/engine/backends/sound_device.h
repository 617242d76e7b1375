#pragma once

#include <memory>
#include <string_view>

namespace bw {

// A tune that loops for as long as this object lives, which must not be longer than its device.
class SoundStream {
 public:
  virtual ~SoundStream() = default;
  virtual void SetVolume(float /*volume*/) {}
};

// Where sound goes. This class itself is the silent device, which reads no file.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  virtual void PlayOneShot(std::string_view /*clip*/, float /*volume*/, float /*pitch*/) {}
  virtual std::unique_ptr<SoundStream> StartLoop(std::string_view /*clip*/, float /*volume*/) {
    return std::make_unique<SoundStream>();
  }
  // Keeps the streams fed; once a frame.
  virtual void Update() {}
};

// The speakers, or the silent device when there are none.
std::unique_ptr<SoundDevice> OpenSpeakers();

}  // namespace bw
