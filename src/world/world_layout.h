#pragma once

#include <vector>

#include "engine/base/math.h"

namespace bw {

class Dice;

// The areas stand on a square map with sides of this many cells.
inline constexpr int kWorldMapSize = 3;
// From the middle of one area to that of the next: ten cells, and a gap of one.
inline constexpr float kAreaSpacing = 11;

// Where the areas stand, in the order in which they are placed: a patch that grows in waves from one corner
// of the map. The last area may take any free cell beside the others.
std::vector<Vec2> DrawAreaPositions(int count, Dice& dice);

// Whether an area can stand there.
bool IsAreaPosition(Vec2 position);

}  // namespace bw
