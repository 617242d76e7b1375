#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace bw {

// Gives every widget its size and place, from each canvas downwards.
class LayoutPass {
 public:
  static void Invalidate() { _stale = true; }
  // Does nothing when no widget and nothing in the scene's tree has changed since the last time.
  static void Update(bool includeHidden);

 private:
  explicit LayoutPass(bool includeHidden) : _includeHidden(includeHidden) {}

  void Arrange(Widget& widget) const;
  void Place(Widget& widget, const Rect& room, Anchor anchor) const;
  void ArrangeLine(const std::vector<Widget*>& children, const Flow& flow, const Rect& room) const;
  void ArrangeGrid(const std::vector<Widget*>& children, const Flow& flow, const Rect& room) const;

  static std::vector<Widget*> FlowingChildren(const Widget& widget);
  static Vec2 SizeIn(Widget& widget, Vec2 room);
  static Vec2 Measure(Widget& widget, float width);
  static Vec2 NaturalOuterSize(Widget& widget, float width);
  static std::vector<float> Lengths(const std::vector<Widget*>& children, const Flow& flow, Vec2 room);
  static Vec2 LargestOf(const std::vector<Widget*>& children, float width);

  static inline bool _stale = true;
  static inline bool _hiddenAreStale = true;
  static inline std::uint64_t _sceneVersion = 0;

  bool _includeHidden;
};

}  // namespace bw
