#pragma once

#include <array>

#include "core/coords.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace bw {

class WorldArea;

// Where a cell of water meets the land. The sides go west, north, east, south, and each corner follows the
// side of its index: north-west, north-east, south-east, south-west.
struct Shore {
  static Shore At(const WorldArea& area, Coords cell);

  std::array<bool, 4> edges{};
  // Bays, where two edges meet.
  std::array<bool, 4> corners{};
  // Points, where only the diagonal neighbour is land.
  std::array<bool, 4> convexCorners{};
};

// Paints the land and the water of the open cells of an area. It reads the shores from the grid as it is now,
// so they follow when a volcano makes a new lake.
class AreaGround : public Graphic {
 public:
  explicit AreaGround(const WorldArea& area);

  void Draw(Painter& painter) const override;

 private:
  void DrawWater(Painter& painter, Coords cell) const;

  const WorldArea& _area;
  const Sprite* _land;
  std::vector<const Sprite*> _shoreCaps;
};

}  // namespace bw
