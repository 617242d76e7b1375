/*
 * Turns drags, arrow keys and the mouse wheel into a clamped value, and that value back into
 * places for the handle and the fill. Input goes through SetValue, which only marks the layout
 * stale; the parts move when the next pass calls OnLaidOut. Scrollbar uses the value as the share
 * of the overhang to scroll by.
 */
#include "engine/ui/slider.h"

#include "engine/input/input.h"

namespace bw {

void Slider::SetRange(float min, float max, float step) {
  _min = min;
  _max = max;
  _step = step;
  _value = std::clamp(_value, min, max);
  InvalidateLayout();
}

void Slider::SetValue(float value) {
  value = std::clamp(value, _min, _max);
  if (std::exchange(_value, value) == value) return;
  InvalidateLayout();
  Changed.Raise(value);
}

void Slider::SetParts(Widget* fill, Widget* handle) {
  _fill = fill;
  _handle = handle;
  InvalidateLayout();
}

void Slider::OnDrag(Vec2 point) {
  const Vec2 travel = Travel();
  // Projects the point onto the travel: with a travel of 200 to the right, a point at x = 50 gives
  // 0.5 + 10000 / 40000 = 0.75. The lower bound of 1 avoids dividing by zero.
  const float share = 0.5F + glm::dot(point, travel) / std::max(glm::dot(travel, travel), 1.F);
  SetValue(_min + _step * std::round(share * (_max - _min) / _step));
}

void Slider::OnKeys() {
  const Key less = IsUpright() ? Key::Up : Key::Left;
  const Key more = IsUpright() ? Key::Down : Key::Right;
  if (Input::Typed(less)) SetValue(_value - _step);
  if (Input::Typed(more)) SetValue(_value + _step);
  Input::Consume(less);
  Input::Consume(more);
}

void Slider::OnLaidOut() {
  const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
  const Vec2 place = Travel() * (share - 0.5F);
  if (_handle) _handle->Object().SetLocalPosition(place);
  if (!_fill) return;
  Frame frame = _fill->GetFrame();
  frame.size.x = std::max(place.x - LocalRect().min.x - frame.offset.x, 0.F);
  // SetFrame marks the layout stale, so setting an equal frame would cause a new pass after each
  // one.
  if (frame.size != _fill->GetFrame().size) _fill->SetFrame(frame);
}

bool Slider::IsUpright() const { return LocalRect().Size().y > LocalRect().Size().x; }

Vec2 Slider::Travel() const {
  const Vec2 room = LocalRect().Size() - (_handle ? _handle->GetFrame().size : Vec2{0});
  return IsUpright() ? Vec2{0, -room.y} : Vec2{room.x, 0};
}

void Scrollbar::Scroll(Widget& window, Widget& content) {
  _window = &window;
  _content = &content;
  window.SetClipsChildren(true);
  RequestUpdates();
}

void Scrollbar::OnUpdate() {
  constexpr float kUnitsPerNotch = 48;
  const float overhang = std::max(_content->Size().y - _window->Size().y, 0.F);
  if (Input::Wheel() != 0 && overhang > 0 && _window->CanvasRect().Contains(Input::MousePosition())) {
    // Dividing by the overhang makes a notch move the content equally far at any length: with an
    // overhang of 480 it changes the value by 0.1.
    SetValue(Value() - Input::Wheel() * kUnitsPerNotch / overhang);
  }
  _content->SetShift({0, Value() * overhang});
}

}  // namespace bw
