#pragma once

#include <array>
#include <cstdint>

// The file in which the bake hands a folder of drawings to the game: a Header, its Records, then the pixels
// of each Level as one zstd frame. A pack is made by the machine that builds the game, so it holds the
// structures as they lie in memory.
namespace bw::pack {

inline constexpr std::array<char, 4> kMagic{'B', 'W', 'S', '1'};
inline constexpr int kMaxLevels = 7;

// Every stored picture has a rim of this many pixels, so that filtering never reaches a neighbour in an
// atlas.
inline constexpr int kRim = 1;

struct Header {
  std::array<char, 4> magic = kMagic;
  std::uint32_t spriteCount = 0;
};

// A drawing at one resolution, as premultiplied RGBA rows from the top.
struct Level {
  std::uint16_t boxWidth = 0, boxHeight = 0;          // of the drawing's whole box
  std::uint16_t x = 0, y = 0, width = 0, height = 0;  // the part that is not transparent, without the rim
  std::uint32_t offset = 0;                           // from the start of the file
  std::uint32_t byteCount = 0;
};

struct Record {
  std::array<char, 96> name{};
  float width = 0, height = 0;
  std::array<float, 4> border{};  // left, top, right, bottom
  std::uint32_t levelCount = 0;
  std::array<Level, kMaxLevels> levels{};  // each half as fine as the one before
};

}  // namespace bw::pack
