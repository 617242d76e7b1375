#pragma once

#include <array>
#include <vector>

#include "core/coords.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace bw {

class BinaryReader;
class BinaryWriter;
class WorldArea;

// The ring of cells around an area, which nobody may enter, and the passages through it. Between its corners
// each side is drawn in pieces two cells long.
class WorldAreaBorder : public Graphic {
 public:
  explicit WorldAreaBorder(WorldArea& area);

  // Makes the passages to the neighbours in the east and the south, and closes the rest of the ring. A border
  // path that was placed by hand gets its gap too.
  void Generate();
  // Links the two ends of the passage on that side, if there is one. Saves do not hold the links.
  void ConnectBorderPath(Direction side);

  void SaveObjects(BinaryWriter& writer) const;
  void LoadObjects(BinaryReader& reader, int saveFileVersion);

  void Draw(Painter& painter) const override;

 private:
  // The cell of the ring that is `along` cells from the south or west end of a side.
  Coords CellOn(Direction side, int along) const;
  int SideLength(Direction side) const;
  void SetPath(Direction side);
  void DrawGapAt(Direction side, int along);

  WorldArea& _area;
  // West, north, east, south; each from the south or the west.
  std::array<std::vector<const Sprite*>, 4> _pieces;
};

}  // namespace bw
