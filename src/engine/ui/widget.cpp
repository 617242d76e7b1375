/*
 * Stores a widget's settings and marks the layout stale when they change; reading a size runs the
 * pending pass first.
 */
#include "engine/ui/widget.h"

#include "engine/ui/layout_pass.h"

namespace bw {

void Widget::SetFrame(const Frame& frame) {
  _frame = frame;
  InvalidateLayout();
}

void Widget::SetFlow(const Flow& flow) {
  _flow = flow;
  InvalidateLayout();
}

void Widget::SetShift(Vec2 shift) {
  // Swaps the old shift for the new without a layout pass: at x = 100 with shift 10, a shift of 25
  // gives 115.
  Object().SetLocalPosition(Object().LocalPosition() - _shift + shift);
  _shift = shift;
}

Vec2 Widget::Size() const {
  // An ordinary pass skips hidden widgets, so an inactive one asks for them too.
  LayoutPass::Update(!IsActive());
  return _size;
}

Rect Widget::CanvasRect() const {
  const Vec2 size = Size();
  const Transform transform = Object().GlobalTransform();
  const Vec2 span = transform.xAxis * size.x + transform.yAxis * size.y;
  return Rect::Around(transform.origin, {std::abs(span.x), std::abs(span.y)});
}

bool Widget::TakesPointer() const {
  return _blocksPointer || Clicked.HasSubscribers() || Pressed.HasSubscribers() ||
         PointerEntered.HasSubscribers();
}

std::optional<Rect> Widget::ClipRect() const {
  return _clipsChildren ? std::optional(LocalRect()) : std::nullopt;
}

void Widget::InvalidateLayout() { LayoutPass::Invalidate(); }

}  // namespace bw
