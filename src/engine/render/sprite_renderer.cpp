/*
 * Hands the painter its sprite as a box around the object's origin, 512 drawing units making 2
 * world units; a null sprite draws nothing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace bw {

SpriteRenderer::SpriteRenderer(const Sprite* sprite, int sortingOrder, SortingLayer layer) : _sprite(sprite) {
  SetSortingOrder(sortingOrder);
  SetSortingLayer(layer);
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (_sprite) painter.DrawSprite(*_sprite, Rect::Around({0, 0}, _sprite->size / kArtUnitsPerWorldUnit));
}

}  // namespace bw
