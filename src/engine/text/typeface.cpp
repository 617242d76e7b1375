/*
 * Turns glyphs of two font files into size-independent measures and into pixel images. Measuring
 * reads unscaled font units and divides by the em, so it does not depend on the pixel size that
 * Rasterize sets on the shared face. Rasterize loads a glyph into the face's slot, renders a fill
 * and perhaps an outline from it, unites their boxes and adds both into one bitmap.
 */
#include "engine/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/render/sprite_pack.h"
#include "engine/storage/files.h"

namespace bw {
namespace {

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(int steps) { return steps * static_cast<int>(64 / GlyphKey::kSteps); }

// Adds the coverage of a rendered glyph to an image that has room for it.
void Stamp(const FT_BitmapGlyphRec& glyph, GlyphImage& image) {
  // FreeType's top counts upwards from the baseline while bitmap rows run down, hence the
  // subtraction from the box's upper edge.
  const int left = glyph.left - static_cast<int>(image.box.min.x) + pack::kRim;
  const int top = static_cast<int>(image.box.max.y) - glyph.top + pack::kRim;
  for (int y = 0; y < static_cast<int>(glyph.bitmap.rows); ++y) {
    for (int x = 0; x < static_cast<int>(glyph.bitmap.width); ++x) {
      Color32& pixel = image.bitmap.At(left + x, top + y);
      // The outline straddles the contour and so overlaps the fill; coverages of 200 and 100 would
      // overflow a byte without the clamp.
      const auto cover = Saturate<std::uint8_t>(pixel.a + glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]);
      pixel = {cover, cover, cover, cover};
    }
  }
}

using OwnedGlyph = std::shared_ptr<const FT_BitmapGlyphRec>;

// Renders the loaded glyph or, given a radius, a line drawn along its contours.
OwnedGlyph Render(FT_GlyphSlot slot, FT_Pos shift, FT_Pos radius) {
  FT_Glyph glyph = nullptr;
  // This copies the outline out of the slot, so the same loaded glyph can be rendered again with a
  // radius.
  if (FT_Get_Glyph(slot, &glyph) != 0) return nullptr;
  if (FT_Stroker stroker = nullptr; radius > 0 && FT_Stroker_New(slot->library, &stroker) == 0) {
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&glyph, stroker, 1);
    FT_Stroker_Done(stroker);
  }
  FT_Vector origin{shift, 0};
  // On success this frees the outline and points glyph at the new bitmap; on failure glyph keeps
  // the outline. Ownership is taken only afterwards, so that whichever remains is freed once.
  const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, 1) == 0;
  const std::shared_ptr<FT_GlyphRec> owner(glyph, FT_Done_Glyph);
  return rendered ? OwnedGlyph(owner, reinterpret_cast<FT_BitmapGlyph>(glyph)) : nullptr;
}

// With top 10 and 12 rows the box runs from y = -2 to y = 10.
Rect BoxOf(const FT_BitmapGlyphRec& glyph) {
  const Vec2 topLeft(glyph.left, glyph.top);
  return {topLeft - Vec2(0, glyph.bitmap.rows), topLeft + Vec2(glyph.bitmap.width, 0)};
}

}  // namespace

Typeface::Typeface(std::string_view file) {
  const std::filesystem::path path = Folders::Assets() / "fonts" / file;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) _library.reset(library, FT_Done_FreeType);
  if (!_library || FT_New_Face(library, path.c_str(), 0, &_face) != 0 ||
      FT_Load_Char(_face, 'H', FT_LOAD_NO_SCALE) != 0) {
    throw std::runtime_error(fmt::format("{}: cannot read the font", path.string()));
  }
  // Unscaled metrics are in font units: an H 1400 high in an em of 2000 gives 0.7.
  _capHeight = static_cast<float>(_face->glyph->metrics.horiBearingY) / _face->units_per_EM;
}

// The first call loads both fonts, whichever is asked for, and throws if either cannot be read.
Typeface& Typeface::Of(Font font) {
  static Typeface body("body.ttf");
  static Typeface title("title.ttf");
  return font == Font::Title ? title : body;
}

// Characters below 256 are measured once and remembered; the rest are measured on each call.
Typeface::Glyph Typeface::Find(char32_t character) {
  if (character >= _latin.size()) return Measure(character);
  std::optional<Glyph>& known = _latin[character];
  if (!known) known = Measure(character);
  return *known;
}

float Typeface::Kerning(std::uint16_t left, std::uint16_t right) const {
  if (!FT_HAS_KERNING(_face)) return 0;
  FT_Vector kerning{};
  FT_Get_Kerning(_face, left, right, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / _face->units_per_EM;
}

Typeface::Glyph Typeface::Measure(char32_t character) const {
  const FT_UInt index = FT_Get_Char_Index(_face, character);
  FT_Fixed advance = 0;
  FT_Get_Advance(_face, index, FT_LOAD_NO_SCALE, &advance);
  return {static_cast<std::uint16_t>(index), static_cast<float>(advance) / _face->units_per_EM};
}

GlyphImage Typeface::Rasterize(const GlyphKey& key) {
  FT_Face face = Of(static_cast<Font>(key.font))._face;
  // At 72 dpi a point is a pixel, so a size of 80 quarter steps becomes 1280 / 64 = 20 pixels.
  FT_Set_Char_Size(face, 0, ToFixed(key.size), 72, 72);
  std::vector<OwnedGlyph> layers;
  // The stroker needs an outline, so embedded bitmaps are refused.
  if (FT_Load_Glyph(face, key.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
    layers.push_back(Render(face->glyph, ToFixed(key.phase), 0));
    if (key.outline > 0) layers.push_back(Render(face->glyph, ToFixed(key.phase), ToFixed(key.outline)));
    std::erase(layers, nullptr);
  }

  GlyphImage image{.box = layers.empty() ? Rect() : BoxOf(*layers.front())};
  for (const OwnedGlyph& layer : layers) {
    image.box = {glm::min(image.box.min, BoxOf(*layer).min), glm::max(image.box.max, BoxOf(*layer).max)};
  }
  // A clear margin lets the edge fade out where the glyph is drawn between pixels.
  image.box = {image.box.min - 1.F, image.box.max + 1.F};
  // The rim is added on both sides after the box is final, since Stamp offsets by the same box and
  // rim.
  const glm::ivec2 size = glm::ivec2(image.box.Size()) + 2 * pack::kRim;
  image.bitmap = Bitmap(size.x, size.y);
  for (const OwnedGlyph& layer : layers) Stamp(*layer, image);
  return image;
}

}  // namespace bw
