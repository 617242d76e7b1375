#pragma once

#include "engine/routine/routine.h"

// What the winner of a fight takes from it. Both fighters outlast these routines.
namespace bw {

class Character;

Routine AwardFame(Character& winner, Character& loser);
// Steals money, life and an item, as far as the winner's abilities allow.
Routine Plunder(Character& winner, Character& loser);

}  // namespace bw
