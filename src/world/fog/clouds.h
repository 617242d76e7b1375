#pragma once

#include <array>
#include <vector>

#include "core/coords.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace bw {

class WorldArea;

// The fog over one area, drawn in the layer Overlay at order 0. A closed cell is covered; an open one has a
// fringe along each side beyond which it is not open. Every cell starts closed.
class Clouds : public Graphic {
 public:
  explicit Clouds(const WorldArea& area);

  // Only the cloud: WorldArea::Open also shows the place. Cells outside the grid are never open.
  void SetOpen(Coords cell, bool open);
  bool IsOpen(Coords cell) const;
  bool HasFringe(Coords cell, Direction side) const { return IsOpen(cell) && !IsOpen(cell + side); }

  void Draw(Painter& painter) const override;

 private:
  const WorldArea& _area;
  std::vector<bool> _open;
};

}  // namespace bw
