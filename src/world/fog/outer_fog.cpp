/*
 * Walks the grid cells in the main camera's view and draws a billow wherever the cell's fog is not
 * plain and no area lies there.
 */
#include "world/fog/outer_fog.h"

#include "engine/render/camera.h"
#include "world/fog/fog_look.h"
#include "world/tiles.h"
#include "world/world_base.h"

namespace bw {

OuterFog::OuterFog(const WorldBase& world) : _world(world) {
  SetSortingLayer(SortingLayer::Ground);
  SetSortingOrder(kOuterFogOrder);
}

void OuterFog::Draw(Painter& painter) const {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Rect view = Rect::Around(camera->Object().Position(), camera->ViewSize());
  // Tiles are centred on whole coordinates, so rounding finds the outermost ones: a view from -2.4
  // to 2.6 gives cells -2 to 3, both included by the loops.
  const Coords first{RoundToInt(view.min.x), RoundToInt(view.min.y)};
  const Coords last{RoundToInt(view.max.x), RoundToInt(view.max.y)};
  const FogLook& look = FogLook::Get();
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 position(x, y);
      const Sprite& fog = look.CenterAt(position);
      // Plain fog is what the background shows anyway.
      if (&fog != look.plain && !_world.GetArea(position)) DrawTile(painter, fog, position);
    }
  }
}

}  // namespace bw
