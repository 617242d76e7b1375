/*
 * Lays out the widget tree of each canvas. Boxes are handed downwards, with Arrange and Place
 * calling each other level by level, while Measure, NaturalOuterSize and Lengths ask the children
 * upwards for what they need. A widget's _size has to be set before Arrange runs on it, because
 * its children's room is derived from that size. The y axis points up, so rows run towards larger
 * x, and columns and grid lines towards smaller y.
 */
#include "engine/ui/layout_pass.h"

#include <numeric>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace bw {
namespace {

Widget* WidgetOf(const SceneObject& object) {
  return object.GetGraphic() ? object.GetGraphic()->AsWidget() : nullptr;
}

Vec2 Total(const Insets& insets) { return {insets.left + insets.right, insets.top + insets.bottom}; }

Rect Shrink(const Rect& box, const Insets& insets) {
  return {box.min + Vec2{insets.left, insets.bottom}, box.max - Vec2{insets.right, insets.top}};
}

// A box of `size` pushed against the side or corner of `room` that `anchor` names.
Rect Align(Vec2 size, const Rect& room, Anchor anchor) {
  // The anchors count in reading order, three to a line from the top left: index 2 gives side (1,
  // 1), the top right. A box 40 wide in a room of 100 then moves its centre by (100 - 40) / 2 =
  // 30.
  const int index = static_cast<int>(anchor);
  const Vec2 side(index % 3 - 1, 1 - index / 3);
  return Rect::Around(room.Center() + side * (room.Size() - size) / 2.F, size);
}

int AxisOf(const Flow& flow) { return flow.kind == Flow::Kind::Row ? 0 : 1; }

// The count must be at least one, as it is unsigned and zero would wrap round. Arrange and Measure
// both return early without flowing children.
float Gaps(const Flow& flow, std::size_t count) { return flow.gap * static_cast<float>(count - 1); }

Vec2 GridSize(const Flow& flow, std::size_t count, Vec2 cell) {
  const std::size_t columns = flow.columns;
  // The lines round up: 7 children in 3 columns need (7 + 2) / 3 = 3 lines.
  const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
  return cells * (cell + flow.gap) - flow.gap;
}

}  // namespace

void LayoutPass::Update(bool includeHidden) {
  if (std::exchange(_sceneVersion, Scene::Version()) != Scene::Version()) _stale = true;
  // A pass without the hidden widgets clears only _stale, so this flag remembers that they still
  // await theirs.
  _hiddenAreStale |= _stale;
  if (!(includeHidden ? _hiddenAreStale : _stale)) return;
  // Cleared before the walk, so that an invalidation raised from OnLaidOut, as when a Slider
  // resizes its fill, survives until the next call.
  _stale = false;
  if (includeHidden) _hiddenAreStale = false;
  for (Canvas* canvas : Canvas::All()) {
    if (!canvas) continue;
    canvas->_size = kCanvasSize;
    LayoutPass(includeHidden).Arrange(*canvas);
  }
}

void LayoutPass::Arrange(Widget& widget) const {
  // Comes before the children are read, so a widget may still change their frames here and have
  // that count in this same pass.
  widget.OnLaidOut();
  const Flow& flow = widget._flow;
  const Rect inner = Shrink(widget.LocalRect(), flow.padding);
  for (const auto& object : widget.Object().Children()) {
    Widget* child = WidgetOf(*object);
    if (!child || (!child->Visible() && !_includeHidden)) continue;
    if (child->_frame.mode == Frame::Mode::Free) {
      // A Free child only gets a size, measured against the whole canvas; its position is left to
      // others.
      child->_size = SizeIn(*child, kCanvasSize);
      Arrange(*child);
    } else if (child->_frame.mode == Frame::Mode::Anchored) {
      // Anchored children ignore the padding, unlike those in the flow.
      Place(*child, widget.LocalRect(), child->_frame.anchor);
    } else if (flow.kind == Flow::Kind::Stack || !child->Visible()) {
      // FlowingChildren leaves hidden children out, so in a row, column or grid they are sized
      // here as if they had the inner room to themselves.
      Place(*child, inner, flow.align);
    }
  }
  if (flow.kind == Flow::Kind::Stack) return;
  const auto children = FlowingChildren(widget);
  if (children.empty()) return;
  flow.kind == Flow::Kind::Grid ? ArrangeGrid(children, flow, inner) : ArrangeLine(children, flow, inner);
}

void LayoutPass::Place(Widget& widget, const Rect& room, Anchor anchor) const {
  const Rect inner = Shrink(room, widget._frame.margin);
  widget._size = SizeIn(widget, inner.Size());
  // The position includes the shift, which SetShift relies on when it swaps one shift for another.
  widget.Object().SetLocalPosition(Align(widget._size, inner, anchor).Center() + widget._frame.offset +
                                   widget._shift);
  Arrange(widget);
}

void LayoutPass::ArrangeLine(const std::vector<Widget*>& children, const Flow& flow, const Rect& room) const {
  const int axis = AxisOf(flow);
  const auto lengths = Lengths(children, flow, room.Size());
  Vec2 size = room.Size();
  // The sum starts from the gaps. Lengths of 30 and 50 with a gap of 10 make a line of 90, which
  // in a centred row runs from -45 to -15 and from -5 to 45.
  size[axis] = std::reduce(lengths.begin(), lengths.end(), Gaps(flow, children.size()));
  Rect slot = Align(size, room, flow.align);
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (axis == 0) {
      slot.max.x = slot.min.x + lengths[i];
    } else {
      slot.min.y = slot.max.y - lengths[i];
    }
    Place(*children[i], slot, flow.align);
    if (axis == 0) {
      slot.min.x = slot.max.x + flow.gap;
    } else {
      slot.max.y = slot.min.y - flow.gap;
    }
  }
}

void LayoutPass::ArrangeGrid(const std::vector<Widget*>& children, const Flow& flow, const Rect& room) const {
  const Vec2 cell = LargestOf(children, room.Size().x);
  // Aligns twice: the whole grid in the room, then one cell in the grid's top left corner.
  const Rect first =
      Align(cell, Align(GridSize(flow, children.size(), cell), room, flow.align), Anchor::TopLeft);
  for (int i = 0; i < std::ssize(children); ++i) {
    const Vec2 steps(i % flow.columns, -(i / flow.columns));
    Place(*children[i], Rect::Around(first.Center() + steps * (cell + flow.gap), cell), Anchor::Center);
  }
}

std::vector<Widget*> LayoutPass::FlowingChildren(const Widget& widget) {
  std::vector<Widget*> children;
  for (const auto& object : widget.Object().Children()) {
    Widget* child = WidgetOf(*object);
    if (child && child->Visible() && child->_frame.mode == Frame::Mode::InFlow) children.push_back(child);
  }
  return children;
}

Vec2 LayoutPass::SizeIn(Widget& widget, Vec2 room) {
  Vec2 size = widget._frame.size;
  // A negative side is a marker: kFill takes the room, and the rest are measured. The width is
  // settled first because the height of wrapped text depends on it.
  if (size.x < 0) size.x = size.x == kFill ? room.x : Measure(widget, room.x).x;
  if (size.y < 0) size.y = size.y == kFill ? room.y : Measure(widget, size.x).y;
  // Margins and padding can leave a room below zero.
  return {std::max(size.x, 0.F), std::max(size.y, 0.F)};
}

// The size that the widget's own content and its flowing children need within `width`.
Vec2 LayoutPass::Measure(Widget& widget, float width) {
  const Vec2 own = widget.ContentSize(width);
  const auto children = FlowingChildren(widget);
  if (children.empty()) return own;

  const Flow& flow = widget._flow;
  const float inner = width - Total(flow.padding).x;
  Vec2 size{0};
  if (flow.kind == Flow::Kind::Stack) {
    size = LargestOf(children, inner);
  } else if (flow.kind == Flow::Kind::Grid) {
    size = GridSize(flow, children.size(), LargestOf(children, inner));
  } else {
    const int axis = AxisOf(flow);
    // Only the width matters to a row's lengths, so the height passed is 0. In a column each child
    // may use the full inner width.
    const auto widths = axis == 0 ? Lengths(children, flow, {inner, 0}) : std::vector(children.size(), inner);
    size[axis] = Gaps(flow, children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
      const Vec2 child = NaturalOuterSize(*children[i], widths[i]);
      size[axis] += child[axis];
      size[1 - axis] = std::max(size[1 - axis], child[1 - axis]);
    }
  }
  size += Total(flow.padding);
  return {std::max(size.x, own.x), std::max(size.y, own.y)};
}

// With its margins. A side that would fill its parent counts with what it needs.
Vec2 LayoutPass::NaturalOuterSize(Widget& widget, float width) {
  const Vec2 margins = Total(widget._frame.margin);
  Vec2 size = widget._frame.size;
  if (size.x < 0 || size.y < 0) {
    const Vec2 needed = Measure(widget, size.x < 0 ? width - margins.x : size.x);
    size = {size.x < 0 ? needed.x : size.x, size.y < 0 ? needed.y : size.y};
  }
  return size + margins;
}

// How much of a row or a column each child gets: those that fill share what the others leave.
std::vector<float> LayoutPass::Lengths(const std::vector<Widget*>& children, const Flow& flow, Vec2 room) {
  const int axis = AxisOf(flow);
  std::vector<float> lengths;
  // With a room of 300, gaps of 10 and three children, one needing 80 and two filling, 300 - 20 -
  // 80 = 200 is left and each filler gets 100.
  float left = room[axis] - Gaps(flow, children.size());
  for (Widget* child : children) {
    const bool fills = child->_frame.size[axis] == kFill;
    // kFill holds the filler's place in the list until every other child has been measured.
    lengths.push_back(fills ? kFill : NaturalOuterSize(*child, room.x)[axis]);
    if (!fills) left -= lengths.back();
  }
  if (const auto fillers = std::ranges::count(lengths, kFill); fillers > 0) {
    std::ranges::replace(lengths, kFill, std::max(left, 0.F) / static_cast<float>(fillers));
  }
  return lengths;
}

// Width and height may come from different children.
Vec2 LayoutPass::LargestOf(const std::vector<Widget*>& children, float width) {
  Vec2 largest{0};
  for (Widget* child : children) {
    const Vec2 size = NaturalOuterSize(*child, width);
    largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
  }
  return largest;
}

}  // namespace bw
