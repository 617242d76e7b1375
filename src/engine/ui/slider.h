#pragma once

#include "engine/ui/control.h"

namespace bw {

// A value in a range, set by dragging or by the arrow keys. It runs from left to right or, when it is taller
// than wide, from top to bottom.
class Slider : public Control {
 public:
  using Control::Control;

  // `step` is what one key press changes, and what a drag rounds to.
  void SetRange(float min, float max, float step);
  float Value() const { return _value; }
  // Clamps the value, and raises Changed when it changes.
  void SetValue(float value);

  // Children that the slider moves: the fill grows with the value and the handle, a Free widget, marks it.
  void SetParts(Widget* fill, Widget* handle);

  Event<float> Changed;

 protected:
  void OnDrag(Vec2 point) override;
  void OnKeys() override;
  void OnLaidOut() override;
  float HoverGrowth() const override { return 0; }

 private:
  bool IsUpright() const;
  // From the handle's first place to its last.
  Vec2 Travel() const;

  float _min = 0;
  float _max = 1;
  float _step = 0.05F;
  float _value = 0;
  Widget* _fill = nullptr;
  Widget* _handle = nullptr;
};

// A slider from 0 to 1 that moves a long content through a window.
class Scrollbar : public Slider {
 public:
  using Slider::Slider;

  // Cuts `window` off at its edges and moves `content`, which is anchored to its top, up as the value rises.
  // The mouse wheel over the window scrolls too.
  void Scroll(Widget& window, Widget& content);

 protected:
  void OnUpdate() override;

 private:
  Widget* _window = nullptr;
  Widget* _content = nullptr;
};

}  // namespace bw
