#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace bw {

// Decodes an Ogg Vorbis file into 16-bit samples, with those of the channels interleaved.
class OggFile {
 public:
  // Null when the file is missing or damaged.
  static std::unique_ptr<OggFile> Open(const std::filesystem::path& path);
  ~OggFile();

  int Channels() const;
  int Rate() const;
  // In samples of one channel.
  std::size_t Length() const;

  // Returns how many samples it wrote: fewer than there is room for only at the end.
  std::size_t Read(std::span<std::int16_t> samples);
  void Rewind();

 private:
  explicit OggFile(std::unique_ptr<OggVorbis_File> file);

  std::unique_ptr<OggVorbis_File> _file;
};

}  // namespace bw
