/*
 * Keeps an open flag for each cell of an area, closed at first, and paints the fog from these
 * flags. Cells outside the area cannot be opened and count as closed. Fringes are drawn before the
 * centres, so the fog of a closed cell lies over them.
 */
#include "world/fog/clouds.h"

#include "world/fog/fog_look.h"
#include "world/tiles.h"
#include "world/world_area.h"

namespace bw {

Clouds::Clouds(const WorldArea& area) : _area(area), _open(area.Cells().size()) {
  SetSortingLayer(SortingLayer::Overlay);
}

void Clouds::SetOpen(Coords cell, bool open) {
  if (_area.InRange(cell)) _open[_area.CellIndex(cell)] = open;
}

bool Clouds::IsOpen(Coords cell) const { return _area.InRange(cell) && _open[_area.CellIndex(cell)]; }

void Clouds::Draw(Painter& painter) const {
  if (!painter.IsVisible(_area.LocalBounds())) return;
  const FogLook& look = FogLook::Get();
  // The northern fringes come first, because they cast a shadow that the others must cover.
  for (const Direction side : {Direction::North, Direction::West, Direction::East, Direction::South}) {
    const Sprite& fringe = *look.fringes[ToInt(side) - 1];
    for (const Coords cell : _area.Cells()) {
      if (HasFringe(cell, side)) DrawTile(painter, fringe, _area.CoordsToLocalPosition(cell));
    }
  }
  for (const Coords cell : _area.Cells()) {
    // The sprite is picked by the cell's place in the world, but drawn at its place in the area.
    if (!IsOpen(cell))
      DrawTile(painter, look.CenterAt(_area.CoordsToPosition(cell)), _area.CoordsToLocalPosition(cell));
  }
}

}  // namespace bw
