/*
 * Draws a laid-out text block as one textured quad for each visible glyph. DrawText skips a block
 * that is empty or out of sight, then paints shadow, outline and letters in that order, so that
 * later layers cover earlier ones. Each layer goes through DrawGlyphs, which chooses a raster
 * size, takes the images from the texture cache and either sets them on whole pixels or lets the
 * transform scale them.
 */
#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"
#include "engine/text/text_block.h"

namespace bw {
namespace {

constexpr float kLargestGlyph = 400;
// Smaller letters are rasterised at fractions of a pixel, or their spacing would look uneven.
constexpr float kLargestFinelyPlaced = 40;
constexpr Color kShadow{0, 0, 0, 0.35F};
constexpr float kShadowDrop = 0.09F;  // of the letters' size

// Text that grows, or zooms with the world, keeps to a few sizes, so that it is not rasterised in every
// frame.
float NextStandardSize(float pixels) {
  // Rounds up to the next of three steps per doubling: 22 pixels become 2^(14/3), about 25.4.
  // Images are thus shrunk rather than enlarged, until the cap is reached.
  return std::min(std::exp2(std::ceil(std::log2(pixels) * 3) / 3), kLargestGlyph);
}

}  // namespace

void Painter::DrawText(const TextBlock& text, Vec2 topLeft) {
  const TextStyle& style = text.Style();
  const Vec2 size = text.Size();
  // The y axis points up, so the block's centre lies below topLeft. The box grows by one letter
  // size for strokes that overhang it.
  if (text.Glyphs().empty() ||
      !IsVisible(Rect::Around(topLeft + Vec2(size.x, -size.y) / 2.F, size + style.size)))
    return;

  if (style.shadow) {
    DrawGlyphs(text, {topLeft - Vec2(0, style.size * kShadowDrop), style.outline,
                      kShadow.WithAlpha(kShadow.a * style.color.a)});
  }
  if (style.outline > 0) {
    DrawGlyphs(text,
               {topLeft, style.outline, style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a)});
  }
  DrawGlyphs(text, {topLeft, 0, std::nullopt});
}

void Painter::DrawGlyphs(const TextBlock& text, const TextLayer& layer) {
  const TextStyle& style = text.Style();
  const float scale = std::max(glm::length(_toPixels.xAxis), glm::length(_toPixels.yAxis));
  // This also keeps a size of zero from the logarithm and the division below.
  if (style.size * scale < 1) return;

  // Upright text at the canvas's own scale lies exactly on the pixels.
  const float tolerance = _pixelsPerCanvasUnit / 200;
  const bool exact = glm::distance(_toPixels.xAxis, Vec2(_pixelsPerCanvasUnit, 0)) < tolerance &&
                     glm::distance(_toPixels.yAxis, Vec2(0, _pixelsPerCanvasUnit)) < tolerance &&
                     style.size * scale <= kLargestGlyph;
  const float pixels = exact ? style.size * scale : NextStandardSize(style.size * scale);
  const float unitsPerPixel = style.size / pixels;
  const float phaseStep = pixels <= kLargestFinelyPlaced ? 1.F / GlyphKey::kSteps : 1.F;

  GlyphKey key{
      .size = static_cast<std::uint16_t>(std::lround(pixels * GlyphKey::kSteps)),
      .outline = static_cast<std::uint16_t>(std::lround(layer.outline / unitsPerPixel * GlyphKey::kSteps))};
  for (const PlacedGlyph& placed : text.Glyphs()) {
    key.font = static_cast<std::uint8_t>(placed.font);
    key.glyph = placed.glyph;
    const Vec2 pen = layer.topLeft + placed.pen;
    if (!IsVisible(Rect::Around(pen, Vec2(3 * style.size)))) continue;
    const Color32 color = VertexColor(layer.color.value_or(placed.color));
    if (exact) {
      const Vec2 point = _toPixels * pen;
      // The fraction of x becomes the phase: with a step of 1/4, 10.3 snaps to 10.25, which gives
      // corner 10 and a remainder of 0.25. With a step of 1 the phase is 0.
      const float x = std::round(point.x / phaseStep) * phaseStep;
      const Vec2 corner(std::floor(x), std::round(point.y));
      key.phase = static_cast<std::uint8_t>((x - corner.x) * GlyphKey::kSteps);
      const TextureCache::Glyph& glyph = _textures.Get(key);
      AddQuad({.origin = corner}, glyph.box, glyph.region, color);
    } else {
      // The phase is not set on this path, so one image serves wherever the glyph lies.
      const TextureCache::Glyph& glyph = _textures.Get(key);
      AddQuad(_toPixels, {pen + glyph.box.min * unitsPerPixel, pen + glyph.box.max * unitsPerPixel},
              glyph.region, color);
    }
  }
}

}  // namespace bw
