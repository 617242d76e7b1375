/*
 * Turns drawing calls into textured quads in pixels, appended to _quads. DrawList sets the
 * transform, tint and clip before each graphic draws, and the calls here rely on them. Sprite
 * calls choose a stored level and go through DrawPart, which leaves out trimmed edges; AddQuad
 * places the corners. Calls that change the transform or blend put them back, because the next
 * call and DrawList's clipping use the same state.
 */
#include "engine/render/painter.h"

#include "engine/render/texture_cache.h"

namespace bw {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

}  // namespace

Rect BoundsOf(const Transform& transform, const Rect& box) {
  const Vec2 half = box.Size() * 0.5F;
  // Each axis adds its absolute extent. A 4 by 2 box turned by 90 degrees has half sizes 2 and 1,
  // and reaches 1 across and 2 up from its centre.
  const Vec2 reach = glm::abs(transform.xAxis * half.x) + glm::abs(transform.yAxis * half.y);
  const Vec2 center = transform * (box.min + half);
  return {center - reach, center + reach};
}

bool Painter::IsVisible(const Rect& box) const {
  const Rect bounds = BoundsOf(_toPixels, box);
  // Boxes that only touch the clip's edge do not count, nor do upright ones without width or
  // height.
  return bounds.max.x > _clip.min.x && bounds.min.x < _clip.max.x && bounds.max.y > _clip.min.y &&
         bounds.min.y < _clip.max.y && bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y;
}

void Painter::DrawRect(const Rect& box, Color color) {
  if (color.a > 0 && IsVisible(box)) AddQuad(_toPixels, box, _textures.White(), VertexColor(color));
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& box, Color color) {
  if (color.a > 0 && IsVisible(box))
    DrawPart(sprite, LevelFor(sprite, box.Size()), kWhole, box, VertexColor(color));
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& box, Color color) {
  const Vec2 low(sprite.border.left, sprite.border.bottom);
  const Vec2 high(sprite.border.right, sprite.border.top);
  if (low + high == Vec2(0)) return DrawSprite(sprite, box, color);
  if (color.a <= 0 || box.max.x <= box.min.x || box.max.y <= box.min.y || !IsVisible(box)) return;

  // Borders of 10 and 10 in a box 15 wide give 0.75, so each is drawn 7.5 wide and the middle
  // column vanishes. An axis without borders divides to infinity and sets no limit; the check for
  // a positive size above rules out 0 / 0.
  const Vec2 room = box.Size() / (low + high);
  const float shrink = std::min({1.F, room.x, room.y});
  const std::array<Vec2, 4> from{Vec2(0), low / sprite.size, 1.F - high / sprite.size, Vec2(1)};
  const std::array<Vec2, 4> to{box.min, box.min + low * shrink, box.max - high * shrink, box.max};
  // Chosen by the size at which the borders appear, as the box may be stretched far beyond it.
  const int level = LevelFor(sprite, sprite.size * shrink);
  const Color32 vertexColor = VertexColor(color);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect slice{{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}};
      if (slice.max.x <= slice.min.x || slice.max.y <= slice.min.y) continue;
      Rect part{{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}};
      // DrawPart divides by the part's size, so it must not be zero.
      part.max = glm::max(part.max, part.min + 1e-4F);  // Borders that meet stretch the line between them.
      DrawPart(sprite, level, part, slice, vertexColor);
    }
  }
}

void Painter::DrawScrolled(const Sprite& sprite, const Rect& box, Vec2 shift, Color color) {
  if (color.a <= 0 || !IsVisible(box)) return;
  // With a shift of 0.25 and a box 100 wide, the sprite's last quarter fills 0 to 25 and its first
  // three quarters fill 25 to 100. At 0 or 1 one piece is empty, and DrawPart drops it.
  const std::array<Vec2, 3> to{box.min, box.min + box.Size() * shift, box.max};
  const std::array<Rect, 2> from{Rect{1.F - shift, Vec2(1)}, Rect{Vec2(0), 1.F - shift}};
  const int level = LevelFor(sprite, box.Size());
  const Color32 vertexColor = VertexColor(color);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) {
      DrawPart(sprite, level, {{from[x].min.x, from[y].min.y}, {from[x].max.x, from[y].max.y}},
               {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}}, vertexColor);
    }
  }
}

void Painter::DrawPlaced(const Sprite& sprite, const Transform& placement, Color color, Blend blend) {
  // The product is computed from the old transform before the exchange stores it.
  const Transform outer = std::exchange(_toPixels, _toPixels * placement);
  _blend = blend;
  DrawSprite(sprite, Rect::Around({0, 0}, sprite.size), color);
  _blend = Blend::Normal;
  _toPixels = outer;
}

void Painter::DrawCropped(const Sprite& sprite, const Transform& placement, float cropTop, Color color) {
  const Transform outer = std::exchange(_toPixels, _toPixels * placement);
  // A sprite of 10 by 20 with 5 cropped spans -10 to 5 in height and shows the lower 0.75 of its
  // box. Cropping the full height or more draws nothing.
  const Rect box{sprite.size / -2.F, sprite.size / 2.F - Vec2(0, cropTop)};
  if (color.a > 0 && IsVisible(box)) {
    DrawPart(sprite, LevelFor(sprite, sprite.size), {Vec2(0), box.Size() / sprite.size}, box,
             VertexColor(color));
  }
  _toPixels = outer;
}

void Painter::DrawPart(const Sprite& sprite, int level, const Rect& part, const Rect& box, Color32 color) {
  const pack::Level& stored = sprite.levels[level];
  const Vec2 texel = 1.F / Vec2(stored.boxWidth, stored.boxHeight);
  // Stored rows count down from the top, while parts count up from the bottom. In a box 100 high,
  // y = 10 and height 60 give a lower edge of 30, so the trimmed image covers 0.3 to 0.9.
  const Vec2 corner(stored.x, stored.boxHeight - stored.y - stored.height);
  const Rect trimmed{corner * texel, (corner + Vec2(stored.width, stored.height)) * texel};
  const Rect shown{glm::max(part.min, trimmed.min), glm::min(part.max, trimmed.max)};
  if (shown.max.x <= shown.min.x || shown.max.y <= shown.min.y) return;

  // Asked for only once something is known to show, so empty pieces need no texture.
  const TextureRegion& region = _textures.Get(sprite, level);
  const Vec2 toBox = box.Size() / part.Size();
  const Vec2 toUv = region.uv.Size() / trimmed.Size();
  // Texture coordinates run downwards, so the offset is measured from the top. If the image covers
  // 0.3 to 0.9 and the part ends at 0.5, the offset is 0.4 of the box, two thirds down the region.
  const Vec2 topLeft(shown.min.x - trimmed.min.x, trimmed.max.y - shown.max.y);
  const Vec2 uvMin = region.uv.min + topLeft * toUv;
  AddQuad(_toPixels, {box.min + (shown.min - part.min) * toBox, box.max - (part.max - shown.max) * toBox},
          {region.texture, {uvMin, uvMin + shown.Size() * toUv}}, color);
}

void Painter::AddQuad(const Transform& toPixels, const Rect& box, const TextureRegion& region,
                      Color32 color) {
  // A region whose texture is 0 adds no quad.
  if (region.texture == 0) return;
  Vec2 low = toPixels * box.min;
  Vec2 high = toPixels * box.max;
  Vec2 lowRight(high.x, low.y);
  Vec2 highLeft(low.x, high.y);
  if (toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0) {
    // Two tiles compute their common edge with different rounding. A hair of overlap leaves no pixel between
    // them, and the nudge keeps that overlap off the pixel centres, on which edges often fall exactly.
    constexpr float kOverlap = 1.F / 512;
    constexpr float kNudge = 1.F / 100;
    // The sign follows the direction of each axis, so mirrored boxes grow outwards too.
    const Vec2 grow(high.x > low.x ? kOverlap : -kOverlap, high.y > low.y ? kOverlap : -kOverlap);
    // Two tiles meeting at 10.5 put their edges near 10.508 and 10.512, both past the pixel
    // centre.
    low += kNudge - grow;
    high += kNudge + grow;
    lowRight = {high.x, low.y};
    highLeft = {low.x, high.y};
  } else {
    lowRight = toPixels * Vec2(box.max.x, box.min.y);
    highLeft = toPixels * Vec2(box.min.x, box.max.y);
  }
  const Rect& uv = region.uv;
  _quads.push_back({{Vertex{low, {uv.min.x, uv.max.y}, color}, Vertex{lowRight, uv.max, color},
                     Vertex{high, {uv.max.x, uv.min.y}, color}, Vertex{highLeft, uv.min, color}},
                    region.texture});
}

int Painter::LevelFor(const Sprite& sprite, Vec2 size) const {
  const float across = glm::length(_toPixels.xAxis) * std::abs(size.x);
  const float up = glm::length(_toPixels.yAxis) * std::abs(size.y);
  // Height is converted to the width it would imply, and the greater demand wins. A sprite of 100
  // by 50 drawn 100 by 80 pixels asks for a width of 160.
  return sprite.LevelFor(std::max(across, up * sprite.size.x / sprite.size.y));
}

Color32 Painter::VertexColor(Color color) const {
  color = color * _tint;
  const float alpha = std::clamp(color.a, 0.F, 1.F);
  const auto byte = [alpha](float value) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.F, 1.F) * alpha * 255));
  };
  // Premultiplied light that covers nothing adds itself, so both blends share a batch.
  return {byte(color.r), byte(color.g), byte(color.b), byte(_blend == Blend::Additive ? 0 : 1)};
}

}  // namespace bw
