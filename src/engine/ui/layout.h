#pragma once

#include "engine/render/sprite.h"

namespace bw {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// In place of a width or a height: all the room there is (shared evenly along a row or a column)...
inline constexpr float kFill = -1;
// ...or just what the content needs.
inline constexpr float kFit = -2;

// How a widget sits in its parent. Made with Fill, Sized, At, Overlay or Free.
struct Frame {
  enum class Mode { InFlow, Anchored, Free };

  Mode mode = Mode::InFlow;
  Vec2 size{kFill};
  Anchor anchor = Anchor::Center;
  Vec2 offset{0};
  Insets margin;
};

// Takes its turn in the parent's row, column or grid; in a parent without one, it is centred.
inline Frame Sized(float width, float height) { return {.size = {width, height}}; }
inline Frame Fill(Insets margin = {}) { return {.margin = margin}; }

// Outside the parent's flow and padding: puts the widget's own corner or edge `anchor` on the parent's, then
// moves it right and up by `offset`.
inline Frame At(Anchor anchor, Vec2 size, Vec2 offset = {0, 0}) {
  return {.mode = Frame::Mode::Anchored, .size = size, .anchor = anchor, .offset = offset};
}
// Outside the parent's flow and padding: covers the whole parent.
inline Frame Overlay(Insets margin = {}) { return {.mode = Frame::Mode::Anchored, .margin = margin}; }

// Has a size, but is placed by whoever moves its object.
inline Frame Free(Vec2 size) { return {.mode = Frame::Mode::Free, .size = size}; }

// How a widget arranges its children. Hidden children take no room.
struct Flow {
  enum class Kind { Stack, Row, Column, Grid };

  Kind kind = Kind::Stack;
  float gap = 0;
  Insets padding;
  // Where the children gather when they leave room over.
  Anchor align = Anchor::Center;
  int columns = 1;
};

// All children in the same place.
inline Flow Padded(Insets padding) { return {.padding = padding}; }
// Left to right.
inline Flow InRow(float gap, Insets padding = {}, Anchor align = Anchor::Center) {
  return {Flow::Kind::Row, gap, padding, align};
}
// Top to bottom.
inline Flow InColumn(float gap, Insets padding = {}, Anchor align = Anchor::Center) {
  return {Flow::Kind::Column, gap, padding, align};
}
// Row by row, in cells as large as the largest child; the children need fixed sizes.
inline Flow InGrid(int columns, float gap, Insets padding = {}, Anchor align = Anchor::Center) {
  return {Flow::Kind::Grid, gap, padding, align, columns};
}

}  // namespace bw
