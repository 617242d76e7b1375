#pragma once

#include "playtest/driver.h"

// Sets encounters up for tests and pictures. Each function ends when the scene takes the player's choice.
namespace bw {

class Character;
class CombatEvent;
class Town;
class TownEvent;

// Puts the enemy on the hero's node, and lets it attack.
CombatEvent& StageFight(Driver& driver, Character& enemy);

// Builds round the hero's home town until three mates wait there.
Town& GrowHomeTown();
// Enters the town on which the hero stands.
TownEvent& EnterTown(Driver& driver);

}  // namespace bw
