#pragma once

#include "engine/base/enum.h"

namespace bw {

// These values are stored in saves.
BW_ENUM(Gender, Male, Female)
BW_ENUM(CharacterType, All, Troll, Raider, Ghost_Pirate, Lava_Golem, Spirit, Shadow, Robot, SpiritMate,
        Thunderstorm, Player, Boss)
BW_ENUM(BossType, None, Dragon, SandWurm, SpiritStatue, Crab, ShadowKing, Demon)
BW_ENUM(LifeStage, Child, Adult, Midlife, Elderly, Sage, Ancient)
BW_ENUM(EquipmentSlot, Trait1, Trait2, Item1, Item2)

}  // namespace bw
