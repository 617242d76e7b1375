#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace bw {

// A point or a size. Everywhere, in the world and on the canvas, y grows upwards.
using Vec2 = glm::vec2;

// An axis-aligned box.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.F, center + size / 2.F}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.F; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Vec2 Clamp(Vec2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }
};

// Maps the points of one space into another.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  // Scales, then turns counter-clockwise, then moves.
  static Transform Of(Vec2 position, float degrees, Vec2 scale);
  Vec2 operator*(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
  Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            *this * inner.origin};
  }
  // A transform that flattens space has no inverse; everything then maps to the origin.
  Transform Inverse() const;
};

// Goes from `a` to `b` as `t` goes from 0 to 1, and stays exactly on the ends outside that range.
template <typename T>
T Lerp(const T& a, const T& b, float t) {
  if (t <= 0) return a;
  if (t >= 1) return b;
  return a * (1 - t) + b * t;
}

// Like Lerp, but starts and ends gently.
template <typename T>
T SmoothStep(const T& a, const T& b, float t) {
  t = std::clamp(t, 0.F, 1.F);
  return Lerp(a, b, t * t * (3 - 2 * t));
}

// Steps towards `target` by at most `maxStep`, and lands on it exactly.
template <typename T>
T MoveTowards(const T& from, const T& target, float maxStep) {
  const float distance = glm::length(target - from);
  return distance <= maxStep ? target : from + (target - from) * (maxStep / distance);
}

// The nearest value that the integer type `T` can hold.
template <typename T = int>
constexpr T Saturate(std::int64_t value) {
  return static_cast<T>(
      std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }

// The nearest int; an exact half goes to the even neighbour. Not-a-number gives 0.
int RoundToInt(double value);

}  // namespace bw
