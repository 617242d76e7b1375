#pragma once

#include "engine/base/ref.h"
#include "engine/routine/routine.h"

namespace bw {

class Character;
class Node;
class Town;
class WorldArea;

// The first town of the area that is worth a meteor and has no crown to shield it. Null when there is none,
// and in the two areas that are spared.
Town* FindMeteorTarget(const WorldArea& area);

// Shows the boss calling down meteors, and the improvements around the town going up in flames.
Routine MeteorStrike(Ref<Character> boss, Ref<Town> town);

// Opens the clouds over a node and its four sides.
void UncoverWithNeighbors(const Node& node);

}  // namespace bw
