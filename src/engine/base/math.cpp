/*
 * Builds and inverts transforms, and rounds to int without overflow.
 */
#include "engine/base/math.h"

#include <numbers>

namespace bw {

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Transform Transform::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
  Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // The inverse's own origin is still zero here, so the product applies only its axes. A plain
  // move by (3, 0) gets the origin (-3, 0).
  inverse.origin = -(inverse * origin);
  return inverse;
}

int RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  // Fits easily into 64 bits for llrint, yet lies far beyond int, so Saturate still picks the
  // right end.
  constexpr double kLimit = 1e15;
  return Saturate(std::llrint(std::clamp(value, -kLimit, kLimit)));
}

}  // namespace bw
