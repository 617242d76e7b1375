#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace bw {

class TextBlock;

// What a Graphic draws with. Boxes are in the space of the graphic's object.
class Painter {
 public:
  void DrawRect(const Rect& box, Color color = kWhite);
  // Stretches the sprite's whole box over `box`.
  void DrawSprite(const Sprite& sprite, const Rect& box, Color color = kWhite);
  // Keeps the sprite's borders at their own size, or shrinks them evenly where `box` is too small for them.
  void DrawSliced(const Sprite& sprite, const Rect& box, Color color = kWhite);
  // Draws laid-out text with its top left corner at `topLeft`.
  void DrawText(const TextBlock& text, Vec2 topLeft);
};

}  // namespace bw
