/*
 * Wraps vorbisfile: Open builds an object only around a file that opened, so the other methods can
 * count on a valid handle.
 */
#include "engine/audio/ogg_file.h"

#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace bw {

std::unique_ptr<OggFile> OggFile::Open(const std::filesystem::path& path) {
  auto file = std::make_unique<OggVorbis_File>();
  if (ov_fopen(path.c_str(), file.get()) != 0) return nullptr;
  return std::unique_ptr<OggFile>(new OggFile(std::move(file)));
}

OggFile::OggFile(std::unique_ptr<OggVorbis_File> file) : _file(std::move(file)) {}

OggFile::~OggFile() { ov_clear(_file.get()); }

int OggFile::Channels() const { return ov_info(_file.get(), -1)->channels; }

int OggFile::Rate() const { return static_cast<int>(ov_info(_file.get(), -1)->rate); }

// A failed ov_pcm_total is negative and would turn into a huge size_t, so it counts as 0.
std::size_t OggFile::Length() const { return std::max<ogg_int64_t>(ov_pcm_total(_file.get(), -1), 0); }

std::size_t OggFile::Read(std::span<std::int16_t> samples) {
  constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
  std::span<std::int16_t> rest = samples;
  // One ov_read may give far less than was asked for, so it is repeated until the buffer is full,
  // or until it returns 0 at the end or a negative error.
  while (!rest.empty()) {
    const long bytes =
        ov_read(_file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                kBigEndian, sizeof(std::int16_t), 1, nullptr);
    if (bytes <= 0) break;
    rest = rest.subspan(bytes / sizeof(std::int16_t));
  }
  return samples.size() - rest.size();
}

void OggFile::Rewind() { ov_pcm_seek(_file.get(), 0); }

}  // namespace bw
