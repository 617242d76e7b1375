#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace bw {

class TextBlock;
class TextureCache;
struct TextureRegion;

enum class Blend { Normal, Additive };

// What a Graphic draws with. Boxes are in the space of the graphic's object.
class Painter {
 public:
  void DrawRect(const Rect& box, Color color = kWhite);
  // Stretches the sprite's whole box over `box`.
  void DrawSprite(const Sprite& sprite, const Rect& box, Color color = kWhite);
  // Keeps the sprite's borders at their own size, or shrinks them evenly where `box` is too small for them.
  void DrawSliced(const Sprite& sprite, const Rect& box, Color color = kWhite);
  // Shifts the sprite by a share of its size, from 0 to 1; what leaves one side comes in at the other.
  void DrawScrolled(const Sprite& sprite, const Rect& box, Vec2 shift, Color color = kWhite);
  // Draws the sprite in its own units around the origin, and moves that by `placement`.
  void DrawPlaced(const Sprite& sprite, const Transform& placement, Color color = kWhite,
                  Blend blend = Blend::Normal);
  // The same, but leaves out so many units at the top of the sprite's box.
  void DrawCropped(const Sprite& sprite, const Transform& placement, float cropTop, Color color = kWhite);
  // Draws laid-out text with its top left corner at `topLeft`.
  void DrawText(const TextBlock& text, Vec2 topLeft);

  // False when nothing inside the box can be seen. The calls above ask this themselves.
  bool IsVisible(const Rect& box) const;

 private:
  friend class DrawList;

  struct PaintedQuad {
    Quad quad;
    TextureId texture;
  };

  struct TextLayer {
    Vec2 topLeft;
    float outline;
    std::optional<Color> color;  // in place of the glyphs' own
  };

  explicit Painter(TextureCache& textures) : _textures(textures) {}

  // `part` is a share of the sprite's box, from (0, 0) at its lower left corner to (1, 1).
  void DrawPart(const Sprite& sprite, int level, const Rect& part, const Rect& box, Color32 color);
  void DrawGlyphs(const TextBlock& text, const TextLayer& layer);
  void AddQuad(const Transform& toPixels, const Rect& box, const TextureRegion& region, Color32 color);
  int LevelFor(const Sprite& sprite, Vec2 size) const;
  Color32 VertexColor(Color color) const;

  TextureCache& _textures;
  std::vector<PaintedQuad> _quads;
  Transform _toPixels;
  Color _tint;
  Rect _clip;
  float _pixelsPerCanvasUnit = 1;
  Blend _blend = Blend::Normal;
};

// The upright box around a moved one.
Rect BoundsOf(const Transform& transform, const Rect& box);

}  // namespace bw
