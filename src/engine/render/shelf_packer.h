#pragma once

#include <optional>
#include <vector>

#include "engine/render/viewport.h"

namespace bw {

// Finds room for boxes in a square, by standing those of about the same height side by side on shelves.
class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : _side(side) {}

  int Side() const { return _side; }
  // The box's corner, or nothing when the square is full.
  std::optional<Pixels> Place(Pixels size);

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  int _side;
  int _top = 0;
  std::vector<Shelf> _shelves;
};

}  // namespace bw
