/*
 * Loads the fog sprites once, on first use, and picks a cell's sprite from its position alone, so
 * the same cell looks the same at every draw.
 */
#include "world/fog/fog_look.h"

#include "world/tiles.h"

namespace bw {

const FogLook& FogLook::Get() {
  static const FogLook look{
      .plain = Sprites::Get("fog/center_1"),
      .billows = {Sprites::Get("fog/center_2"), Sprites::Get("fog/center_3"), Sprites::Get("fog/center_4")},
      .fringes = {Sprites::Get("fog/fringe_west"), Sprites::Get("fog/fringe_north"),
                  Sprites::Get("fog/fringe_east"), Sprites::Get("fog/fringe_south")}};
  return look;
}

const Sprite& FogLook::CenterAt(Vec2 position) const {
  // With three billows the index runs from 0 to 5: 0 to 2 choose a billow, 3 to 5 plain fog.
  const std::size_t index = ScatterAt(position) % (2 * billows.size());
  return index < billows.size() ? *billows[index] : *plain;
}

}  // namespace bw
