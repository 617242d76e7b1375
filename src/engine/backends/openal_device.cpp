/*
 * Plays sound through OpenAL: one-shots on a fixed set of voices, each tune on a source of its
 * own. One-shots use buffers that hold a whole clip, while a tune passes a ring of small buffers
 * through its source. That ring is refilled only by the device's Update, which has to be called
 * often enough to keep ahead. Whoever starts a tune owns its stream; the device just keeps a Ref
 * to reach it.
 */
#include "engine/backends/openal_device.h"

#include <AL/al.h>

#include "engine/audio/audio.h"
#include "engine/audio/ogg_file.h"
#include "engine/backends/muted_stderr.h"
#include "engine/base/log.h"

namespace bw {
namespace {

std::unique_ptr<OggFile> OpenClip(std::string_view clip) {
  auto file = OggFile::Open(Audio::FileOf(clip));
  if (!file) Log::Warning("There is no clip \"{}\"", clip);
  return file;
}

// OpenAL copies the samples, so the caller's array may go once this returns.
void FillBuffer(ALuint buffer, const OggFile& file, std::span<const std::int16_t> samples) {
  alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), file.Rate());
}

ALint Query(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

// Decodes a tune a little ahead of the ear: far enough to play through a slow frame.
class OpenAlStream : public SoundStream, public Trackable {
 public:
  OpenAlStream(std::unique_ptr<OggFile> file, float volume) : _file(std::move(file)) {
    alGenSources(1, &_source);
    alGenBuffers(kBufferCount, _buffers.data());
    alSourcef(_source, AL_GAIN, volume);
    for (const ALuint buffer : _buffers) Queue(buffer);
    alSourcePlay(_source);
  }

  ~OpenAlStream() override {
    // The source goes first, because OpenAL does not delete a buffer that a source still holds.
    alDeleteSources(1, &_source);
    alDeleteBuffers(kBufferCount, _buffers.data());
  }

  void SetVolume(float volume) override { alSourcef(_source, AL_GAIN, volume); }

  void Update() {
    // Asked before the spent buffers are counted: if the source has stopped by then, all its
    // buffers are spent and get refilled, so the restart below repeats nothing.
    const bool ranDry = Query(_source, AL_SOURCE_STATE) != AL_PLAYING;
    for (int spent = Query(_source, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(_source, 1, &buffer);
      Queue(buffer);
    }
    if (ranDry) alSourcePlay(_source);
  }

 private:
  // Together 12 times 8192 samples: about 1.1 seconds of stereo at 44100 Hz.
  static constexpr int kBufferCount = 12;

  void Queue(ALuint buffer) {
    std::array<std::int16_t, 8192> samples{};
    std::size_t count = _file->Read(samples);
    // The end of the tune runs on into its beginning within one buffer: with 3000 samples left,
    // 5192 come from the start. A very short tune fills only part, and just that part is queued.
    if (count < samples.size()) {
      _file->Rewind();
      count += _file->Read(std::span(samples).subspan(count));
    }
    FillBuffer(buffer, *_file, std::span(samples).first(count));
    alSourceQueueBuffers(_source, 1, &buffer);
  }

  std::unique_ptr<OggFile> _file;
  ALuint _source = 0;
  std::array<ALuint, kBufferCount> _buffers{};
};

// Plays through OpenAL. A clip is decoded when it is first played, and kept.
class OpenAlDevice : public SoundDevice {
 public:
  // Takes over both the device and the context; the destructor gives them back. The context must
  // be current before any source is made.
  OpenAlDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    alcMakeContextCurrent(_context);
    alGenSources(kVoiceCount, _voices.data());
  }

  ~OpenAlDevice() override {
    alDeleteSources(kVoiceCount, _voices.data());
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
  }

  void PlayOneShot(std::string_view clip, float volume, float pitch) override {
    const ALuint voice = TakeVoice();
    // A voice taken from another clip may still be playing, and OpenAL refuses a new buffer on a
    // playing source.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcef(voice, AL_GAIN, volume);
    alSourcef(voice, AL_PITCH, pitch);
    alSourcePlay(voice);
  }

  std::unique_ptr<SoundStream> StartLoop(std::string_view clip, float volume) override {
    auto file = OpenClip(clip);
    if (!file) return SoundDevice::StartLoop(clip, volume);
    auto stream = std::make_unique<OpenAlStream>(std::move(file), volume);
    _streams.emplace_back(stream.get());
    return stream;
  }

  void Update() override {
    // Streams that their owners destroyed leave empty Refs, which have to go before the loop
    // follows them.
    std::erase_if(_streams, [](const Ref<OpenAlStream>& stream) { return !stream; });
    for (OpenAlStream* stream : _streams) stream->Update();
  }

 private:
  static constexpr int kVoiceCount = 32;

  // A silent voice or, failing that, the one that has played longest. They are kept in the order of their
  // use.
  ALuint TakeVoice() {
    auto voice =
        std::ranges::find_if(_voices, [](ALuint each) { return Query(each, AL_SOURCE_STATE) != AL_PLAYING; });
    if (voice == _voices.end()) voice = _voices.begin();
    // The taken voice moves to the end, so the front is the one taken longest ago: 1 2 3 4 with 2
    // silent becomes 1 3 4 2.
    std::rotate(voice, voice + 1, _voices.end());
    return _voices.back();
  }

  ALuint BufferOf(std::string_view clip) {
    if (const auto found = _buffers.find(clip); found != _buffers.end()) return found->second;
    ALuint buffer = AL_NONE;
    if (const auto file = OpenClip(clip)) {
      // Length counts one channel, so it is multiplied; the resize then drops whatever Read did
      // not fill.
      std::vector<std::int16_t> samples(file->Length() * file->Channels());
      samples.resize(file->Read(samples));
      alGenBuffers(1, &buffer);
      FillBuffer(buffer, *file, samples);
    }
    // A missing clip is kept too, as buffer 0, so it plays nothing and the file is not looked for
    // again.
    return _buffers.emplace(clip, buffer).first->second;
  }

  ALCdevice* _device;
  ALCcontext* _context;
  std::array<ALuint, kVoiceCount> _voices{};
  std::map<std::string, ALuint, std::less<>> _buffers;
  std::vector<Ref<OpenAlStream>> _streams;
};

}  // namespace

// Owns the device from the call on: the result closes it later or, when no context can be made, it
// is closed here. A null device gives null.
std::unique_ptr<SoundDevice> MakeOpenAlDevice(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  if (ALCcontext* context = alcCreateContext(device, attributes))
    return std::make_unique<OpenAlDevice>(device, context);
  alcCloseDevice(device);
  return nullptr;
}

std::unique_ptr<SoundDevice> OpenSpeakers() {
  {
    // The block ends the muting before the message below is logged.
    const MutedStderr muted;
    if (auto speakers = MakeOpenAlDevice(alcOpenDevice(nullptr))) return speakers;
  }
  Log::Info("There is no sound device");
  return std::make_unique<SoundDevice>();
}

}  // namespace bw
