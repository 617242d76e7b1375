#pragma once

#include <array>
#include <vector>

#include "core/coords.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace bw {

class BinaryReader;
class BinaryWriter;
class Node;
class WorldArea;

// The ring of cells around an area, which nobody may enter, and the passages through it. Between its corners
// each side is drawn in pieces two cells long; a piece shows a gap once a border path is placed on it.
class WorldAreaBorder : public Graphic {
 public:
  explicit WorldAreaBorder(WorldArea& area);

  // Makes the passages to the neighbours in the east and the south, and closes the rest of the ring.
  void Generate();
  // Links the two ends of the passage on that side, if there is one. Saves do not hold the links.
  void ConnectBorderPath(Direction side);

  void SaveObjects(BinaryWriter& writer) const;
  void LoadObjects(BinaryReader& reader, int saveFileVersion);

  void Draw(Painter& painter) const override;

 private:
  struct Piece {
    Direction side;
    // The cell with the odd number along the side, then the even one.
    std::array<Coords, 2> cells;
    const Sprite* sprite = nullptr;
  };

  void SetPath(Direction side);
  void OnNodePlaced(Node* node);

  WorldArea& _area;
  // The sides go west, north, east, south; each from its south or west end.
  std::vector<Piece> _pieces;
};

}  // namespace bw
