#pragma once

#include "engine/ui/widget.h"

namespace bw {

// Shows a sprite: a nine-slice is stretched over the widget, any other is fitted into it and keeps its shape.
// Without a sprite it shows nothing.
class Image : public Widget {
 public:
  explicit Image(const Sprite* sprite = nullptr, Frame frame = Fill(), Flow flow = {})
      : Widget(frame, flow), _sprite(sprite) {}

  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite) { _sprite = sprite; }

  void Draw(Painter& painter) const override;

 private:
  const Sprite* _sprite;
};

// A box of one colour.
class ColorBox : public Widget {
 public:
  explicit ColorBox(Color color, Frame frame = Fill(), Flow flow = {}) : Widget(frame, flow) {
    SetColor(color);
  }

  void Draw(Painter& painter) const override;
};

}  // namespace bw
