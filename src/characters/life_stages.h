#pragma once

#include <array>

#include "characters/character_types.h"

namespace bw {

// The ages at which Adult, Midlife, Elderly and Sage begin.
using LifeStageAges = std::array<int, 4>;

// Spreads the stages over what remains of a life. Only a life that is lengthened later reaches the last.
LifeStageAges PlanLifeStages(int age, int remainingLife);
LifeStage LifeStageAt(int age, const LifeStageAges& ages);
// What a stage adds to a hero's strength.
int LifeStageStrength(LifeStage stage);

}  // namespace bw
