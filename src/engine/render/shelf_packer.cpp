/*
 * Puts each box on the least tall shelf with room for it, or on a new shelf when there is none or
 * the best is much too tall.
 */
#include "engine/render/shelf_packer.h"

namespace bw {

std::optional<Pixels> ShelfPacker::Place(Pixels size) {
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool fits = shelf.height >= size.y && shelf.used + size.x <= _side;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }

  // Heights go up in steps of 8. A box 21 high asks for 24, and a shelf taller than 32 counts as
  // wasteful; it is still used if no new shelf fits.
  const int height = (size.y + 7) / 8 * 8;
  const bool wasteful = !best || best->height > height + height / 3;
  if (wasteful && size.x <= _side && _top + height <= _side) {
    best = &_shelves.emplace_back(Shelf{_top, height});
    _top += height;
  }
  if (!best) return std::nullopt;
  best->used += size.x;
  return Pixels(best->used - size.x, best->y);
}

}  // namespace bw
