#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace bw {

// Draws one sprite, centred on its object, at kArtUnitsPerWorldUnit.
class SpriteRenderer : public Graphic {
 public:
  explicit SpriteRenderer(const Sprite* sprite = nullptr, int sortingOrder = 0,
                          SortingLayer layer = SortingLayer::Default);

  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite) { _sprite = sprite; }

  void Draw(Painter& painter) const override;

 private:
  const Sprite* _sprite;
};

}  // namespace bw
