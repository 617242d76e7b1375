/*
 * Draws a random connected patch of grid cells as the positions of a world's areas, and checks
 * positions against the same grid.
 */
#include "world/world_layout.h"

#include "core/coords.h"
#include "engine/base/dice.h"

namespace bw {
namespace {

constexpr int kLast = kWorldMapSize - 1;
constexpr std::array<Coords, 4> kCorners{{{0, 0}, {kLast, 0}, {kLast, kLast}, {0, kLast}}};

bool IsOnMap(Coords cell) { return cell.x >= 0 && cell.x <= kLast && cell.y >= 0 && cell.y <= kLast; }

Vec2 PositionOf(Coords cell) { return Vec2(cell.x, cell.y) * kAreaSpacing; }

std::vector<Coords> FreeNeighbors(const std::vector<Coords>& taken) {
  std::vector<Coords> free;
  for (const Coords cell : taken) {
    for (const Direction side : DirectionHelper::SideDirections) {
      const Coords next = cell + side;
      // A cell beside two taken ones is found twice; listing it once keeps the draw even.
      if (IsOnMap(next) && std::ranges::count(taken, next) + std::ranges::count(free, next) == 0)
        free.push_back(next);
    }
  }
  return free;
}

}  // namespace

std::vector<Vec2> DrawAreaPositions(int count, Dice& dice) {
  if (count > kWorldMapSize * kWorldMapSize)
    throw std::invalid_argument("The map has no room for so many areas");
  std::vector<Coords> taken;
  std::vector<Coords> wave{dice.Pick(kCorners)};
  std::vector<Vec2> positions;
  for (int i = 0; i < count; ++i) {
    // With three areas: a corner, a cell beside it, then, as the last, any free cell beside
    // either.
    if (i > 0 && (wave.empty() || i == count - 1)) wave = FreeNeighbors(taken);
    taken.push_back(dice.Take(wave));
    positions.push_back(PositionOf(taken.back()));
  }
  return positions;
}

bool IsAreaPosition(Vec2 position) {
  // Rounding finds the nearest cell and the exact comparison refuses the rest: x = 12 rounds to
  // cell 1, which stands at 11.
  const Coords cell{RoundToInt(position.x / kAreaSpacing), RoundToInt(position.y / kAreaSpacing)};
  return IsOnMap(cell) && PositionOf(cell) == position;
}

}  // namespace bw
