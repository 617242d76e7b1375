/*
 * Measures the OpenAL sound device by rendering it to memory through a loopback device and summing
 * the squared samples. Listen alternates Update with a sixtieth of a second of rendering, and the
 * tests compare such energies with that of one plain playback.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/ogg_file.h"
#include "engine/backends/openal_device.h"

namespace bw {
namespace {

// Listens to the real mixer, which plays into memory in place of the speakers.
class Mix : public testing::Test {
 protected:
  static constexpr const char* kClip = "sounds/build";

  // Stops a test before Sound() could dereference a null device.
  void SetUp() override { ASSERT_TRUE(_sound); }

  SoundDevice& Sound() { return *_sound; }

  // The energy of what is heard while the clip could play that many times.
  double Listen(float lengths) {
    double energy = 0;
    std::vector<float> samples(2 * kSamplesPerFrame);
    for (float left = lengths * static_cast<float>(OggFile::Open(Audio::FileOf(kClip))->Length()); left > 0;
         left -= kSamplesPerFrame) {
      _sound->Update();
      alcRenderSamplesSOFT(_loopback, samples.data(), kSamplesPerFrame);
      for (const float sample : samples) energy += sample * sample;
    }
    return energy;
  }

  double EnergyOfOneShot(float volume, float pitch) {
    Sound().PlayOneShot(kClip, volume, pitch);
    return Listen(1.5F);
  }

 private:
  static constexpr int kRate = 44100;
  static constexpr int kSamplesPerFrame = kRate / 60;
  static constexpr ALCint kFormat[] = {
      ALC_FREQUENCY,  kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
      ALC_FLOAT_SOFT, 0};

  ALCdevice* _loopback = alcLoopbackOpenDeviceSOFT(nullptr);
  // Declared after _loopback, which its initializer uses.
  std::unique_ptr<SoundDevice> _sound = MakeOpenAlDevice(_loopback, kFormat);
};

TEST_F(Mix, OneShotsOverlapEachAtItsOwnVolumeAndPitch) {
  const double plain = EnergyOfOneShot(1, 1);
  ASSERT_GT(plain, 1);
  // Energy grows with the square of the volume: 0.5 squared is 0.25.
  EXPECT_NEAR(EnergyOfOneShot(0.5F, 1) / plain, 0.25, 0.01);
  EXPECT_NEAR(EnergyOfOneShot(1, 2) / plain, 0.5, 0.05) << "twice as high is half as long";

  Sound().PlayOneShot(kClip, 0.75F, 1);
  // Two copies in step add up to 0.75 + 0.25 = 1 in amplitude, so the energy matches one plain
  // playback.
  EXPECT_NEAR(EnergyOfOneShot(0.25F, 1) / plain, 1, 0.01);
}

TEST_F(Mix, ALoopRepeatsWithoutAGapUntilItIsDropped) {
  const double once = EnergyOfOneShot(1, 1);
  auto loop = Sound().StartLoop(kClip, 1);
  EXPECT_NEAR(Listen(19.9F) / once, 20, 0.1);

  loop->SetVolume(0.5F);
  // Four lengths at a quarter of the energy make one.
  EXPECT_NEAR(Listen(4) / once, 1, 0.1);
  loop.reset();
  // Discards what may still sound just after the drop.
  Listen(0.2F);
  EXPECT_LT(Listen(2) / once, 1e-6);
}

}  // namespace
}  // namespace bw
