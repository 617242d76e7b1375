#pragma once

#include "engine/base/enum.h"

namespace bw {

// These values are stored in saves.
BW_ENUM(SpecialEventType, None, Volcano, Caravan, Airship1, Airship2, Airship3, Doom, DoomFinalWarning,
        Oracle, TownCraft, CaveOfLegend, Kingdom, SpiritStatue, Eruption, RestockShops, RobotInvasion,
        DoomFinal, TechnologyDiscovered, LairStrengthUp, FountainOfYouth)

}  // namespace bw
