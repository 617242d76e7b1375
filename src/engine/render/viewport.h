#pragma once

#include "engine/render/camera.h"

namespace bw {

using Pixels = glm::ivec2;

// Where the 16:9 picture lies in a window.
struct Viewport {
  Pixels window{1};
  Pixels origin{0};  // the picture's lower left corner
  Pixels size{1};

  static Viewport Fit(Pixels window) {
    window = glm::max(window, 1);
    const Vec2 room = Vec2(window) / kCanvasSize;
    const Pixels size = glm::max(Pixels(glm::round(kCanvasSize * std::min(room.x, room.y))), 1);
    return {window, (window - size) / 2, size};
  }

  float PixelsPerCanvasUnit() const { return static_cast<float>(size.y) / kCanvasSize.y; }

  // Into the picture's pixels, counted from its lower left corner.
  Transform CanvasToPicture() const { return Transform::Of(Vec2(size) / 2.F, 0, Vec2(size) / kCanvasSize); }

  // `point` goes from (0, 0) at the window's top left corner to (1, 1).
  Vec2 WindowToCanvas(Vec2 point) const {
    return CanvasToPicture().Inverse() * (Vec2(point.x, 1 - point.y) * Vec2(window) - Vec2(origin));
  }
};

}  // namespace bw
