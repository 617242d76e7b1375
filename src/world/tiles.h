#pragma once

#include <cstdint>

#include "engine/render/painter.h"

namespace bw {

// The drawing orders within the layer Ground. The details of open ground lie above them all.
inline constexpr int kOuterFogOrder = 0;
inline constexpr int kGroundOrder = 1;
inline constexpr int kBorderOrder = 2;

// Draws a piece of the map at its own size.
inline void DrawTile(Painter& painter, const Sprite& sprite, Vec2 center, Color color = kWhite) {
  painter.DrawSprite(sprite, Rect::Around(center, sprite.size / kArtUnitsPerWorldUnit), color);
}

// A number that looks drawn by chance but belongs to the cell at `position`, so that what it chooses needs no
// saving.
inline std::uint32_t ScatterAt(Vec2 position) {
  std::uint32_t bits = static_cast<std::uint32_t>(static_cast<int>(position.x)) * 0x9E3779B1U +
                       static_cast<std::uint32_t>(static_cast<int>(position.y)) * 0x85EBCA77U;
  bits = (bits ^ bits >> 15U) * 0x2C1B3C6DU;
  bits = (bits ^ bits >> 12U) * 0x297A2D39U;
  return bits ^ bits >> 15U;
}

}  // namespace bw
