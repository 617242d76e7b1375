#pragma once

#include <optional>

#include "engine/base/enum.h"
#include "engine/scene/scene_object.h"

namespace bw {

class Painter;
class Widget;

// In the world, layers are drawn in this order, and within one by sorting order, then by order in the tree.
BW_ENUM(SortingLayer, Ground, Default, Overlay, Top)

// A component that draws. Below a Canvas everything is drawn in the order of the tree, whatever its sorting,
// so a figure or a sprite can be moved from the world onto a canvas by giving it a new parent and a scale.
class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  SortingLayer GetSortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // Draws in the object's own space, and changes nothing. Not called while disabled. The painter already
  // multiplies by this graphic's colour and by the tints above it.
  virtual void Draw(Painter& painter) const = 0;
  // A box in the object's own space outside which its descendants are cut off.
  virtual std::optional<Rect> ClipRect() const { return std::nullopt; }

  virtual Widget* AsWidget() { return nullptr; }

 private:
  void OnAttach() final { Object()._graphic = this; }

  Color _color;
  SortingLayer _sortingLayer = SortingLayer::Default;
  int _sortingOrder = 0;
};

}  // namespace bw
