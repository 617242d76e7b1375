/*
 * Finds clips below the assets and hands one-shots and looping tunes to the engine's sound device.
 */
#include "engine/audio/audio.h"

#include "engine/backends/sound_device.h"
#include "engine/engine.h"
#include "engine/storage/files.h"

namespace bw {

std::filesystem::path Audio::FileOf(std::string_view clip) {
  return Folders::Assets() / fmt::format("{}.ogg", clip);
}

void Audio::PlayOneShot(std::string_view clip, float volume, float pitch) {
  Played.Raise(clip, volume, pitch);
  // A volume or pitch of 0 or less stops here, though the event has already gone out.
  if (volume > 0 && pitch > 0) Engine::Current().Sound().PlayOneShot(clip, volume, pitch);
}

MusicSource::MusicSource() = default;

MusicSource::~MusicSource() = default;

void MusicSource::Play(std::string_view clip) {
  _clip = clip;
  // The new stream is started before the assignment destroys the old one.
  _stream = Engine::Current().Sound().StartLoop(_clip, _volume);
}

void MusicSource::Stop() { _stream.reset(); }

void MusicSource::SetVolume(float volume) {
  // Kept without a stream too, since the next Play starts with it.
  _volume = std::clamp(volume, 0.F, 1.F);
  if (_stream) _stream->SetVolume(_volume);
}

}  // namespace bw
