#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/text/text_block.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace bw {

// One look of one glyph. Its measures are in steps of a pixel.
struct GlyphKey {
  static constexpr float kSteps = 4;

  std::uint16_t glyph = 0;
  std::uint16_t size = 0;
  std::uint16_t outline = 0;  // how far it is fattened all round
  std::uint8_t phase = 0;     // how far it stands right of the pen
  std::uint8_t font = 0;
};

struct GlyphImage {
  Bitmap bitmap;  // white, with a rim like a sprite's
  Rect box;       // in pixels from the pen, without the rim
};

// A font file: the measures of its glyphs, as shares of the text size, and their pixels.
class Typeface {
 public:
  struct Glyph {
    std::uint16_t index = 0;  // 0 when the font lacks it
    float advance = 0;
  };

  static Typeface& Of(Font font);
  static GlyphImage Rasterize(const GlyphKey& key);

  Glyph Find(char32_t character);
  float Kerning(std::uint16_t left, std::uint16_t right) const;
  float CapHeight() const { return _capHeight; }

 private:
  explicit Typeface(std::string_view file);

  Glyph Measure(char32_t character) const;

  std::shared_ptr<FT_LibraryRec_> _library;
  FT_FaceRec_* _face = nullptr;  // owned by the library
  float _capHeight = 0;
  std::array<std::optional<Glyph>, 256> _latin;
};

}  // namespace bw
