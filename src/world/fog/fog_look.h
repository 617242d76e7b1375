#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace bw {

// What the fog is drawn with.
struct FogLook {
  // Of plain fog, and so of the camera's background.
  static constexpr Color kColor = Color::Hex(0xF1F5FB);

  static const FogLook& Get();

  // The fog of the cell at `position`: about half of them are plain.
  const Sprite& CenterAt(Vec2 position) const;

  const Sprite* plain;
  std::array<const Sprite*, 3> billows;
  // West, north, east, south.
  std::array<const Sprite*, 4> fringes;
};

}  // namespace bw
