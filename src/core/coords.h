#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/enum.h"

namespace bw {

// The values index tables of sides.
BW_ENUM(Direction, None, West, North, East, South)

// A cell of a grid, or a step between two cells. y grows to the north.
struct Coords {
  int x = 0;
  int y = 0;

  bool operator==(const Coords&) const = default;
  constexpr Coords operator+(Coords other) const { return {x + other.x, y + other.y}; }
  constexpr Coords operator-(Coords other) const { return {x - other.x, y - other.y}; }
  constexpr Coords operator+(Direction direction) const { return *this + DirectionToCoords(direction); }
  constexpr Coords operator-(Direction direction) const { return *this - DirectionToCoords(direction); }

  constexpr int SqrDistance(Coords other) const {
    const Coords way = other - *this;
    return way.x * way.x + way.y * way.y;
  }
  std::string ToString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

  static constexpr Coords DirectionToCoords(Direction direction) {
    switch (direction) {
      case Direction::West: return {-1, 0};
      case Direction::North: return {0, 1};
      case Direction::East: return {1, 0};
      case Direction::South: return {0, -1};
      default: return {0, 0};
    }
  }
  // None for (0, 0); nothing for an offset that is not one step.
  static constexpr std::optional<Direction> CoordsToDirection(Coords offset) {
    for (const Direction direction : kEnumValues<Direction>) {
      if (DirectionToCoords(direction) == offset) return direction;
    }
    return std::nullopt;
  }
};

struct DirectionHelper {
  static constexpr std::array SideDirections{Direction::West, Direction::North, Direction::East,
                                             Direction::South};

  static constexpr Direction Flip(Direction direction) {
    return *Coords::CoordsToDirection(Coords{} - direction);
  }
};

}  // namespace bw
