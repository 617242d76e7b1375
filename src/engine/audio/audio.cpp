#include "engine/audio/audio.h"

#include "engine/audio/ogg_file.h"
#include "engine/backends/sound_device.h"
#include "engine/engine.h"
#include "engine/storage/files.h"

namespace bw {

std::filesystem::path Audio::FileOf(std::string_view clip) {
  return Folders::Assets() / fmt::format("{}.ogg", clip);
}

void Audio::PlayOneShot(std::string_view clip, float volume, float pitch) {
  Played.Raise(clip, volume, pitch);
  if (volume > 0 && pitch > 0) Engine::Current().Sound().PlayOneShot(clip, volume, pitch);
}

float Audio::Length(std::string_view clip) {
  constexpr float kWithoutFile = 1;
  static std::map<std::string, float, std::less<>> lengths;
  if (const auto found = lengths.find(clip); found != lengths.end()) return found->second;
  const auto file = OggFile::Open(FileOf(clip));
  const float length =
      file ? static_cast<float>(file->Length()) / static_cast<float>(file->Rate()) : kWithoutFile;
  return lengths.emplace(clip, length).first->second;
}

MusicSource::MusicSource() = default;

MusicSource::~MusicSource() = default;

void MusicSource::Play(std::string_view clip) {
  _clip = clip;
  _stream = Engine::Current().Sound().StartLoop(_clip, _volume);
}

void MusicSource::Stop() { _stream.reset(); }

void MusicSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.F, 1.F);
  if (_stream) _stream->SetVolume(_volume);
}

}  // namespace bw
