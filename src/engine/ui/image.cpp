/*
 * Draws sprites and plain boxes within their widget's local rectangle.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace bw {

void Image::Draw(Painter& painter) const {
  if (!_sprite) return;
  const Insets& border = _sprite->border;
  if (border.left + border.top + border.right + border.bottom > 0)
    return painter.DrawSliced(*_sprite, LocalRect());
  const Vec2 ratio = LocalRect().Size() / _sprite->size;
  // The smaller ratio fits both sides: a 50 by 100 sprite in a 200 by 100 widget stays 50 by 100.
  painter.DrawSprite(*_sprite, Rect::Around({0, 0}, _sprite->size * std::min(ratio.x, ratio.y)));
}

void ColorBox::Draw(Painter& painter) const {
  if (Alpha() > 0) painter.DrawRect(LocalRect());
}

}  // namespace bw
