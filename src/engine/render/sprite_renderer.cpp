#include "engine/render/sprite_renderer.h"

#include "engine/base/time.h"
#include "engine/render/painter.h"

namespace bw {

SpriteRenderer::SpriteRenderer(const Sprite* sprite, int sortingOrder, SortingLayer layer) : _sprite(sprite) {
  SetSortingOrder(sortingOrder);
  SetSortingLayer(layer);
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!_sprite) return;
  const Vec2 half = _sprite->size * (0.5F / kArtUnitsPerWorldUnit);
  const Rect box{-half, half};
  if (_scrollSpeed == Vec2(0)) {
    painter.DrawSprite(*_sprite, box);
  } else {
    painter.DrawScrolled(*_sprite, box, Vec2(glm::fract(glm::dvec2(_scrollSpeed) * Time::Now())));
  }
}

}  // namespace bw
