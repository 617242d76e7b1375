#pragma once

#include "engine/base/enum.h"

namespace bw {

// Each has a clip in assets/sounds, named like the member in snake case.
BW_ENUM(SoundType, ButtonClick, OpenWindow, FameBig, DefensePing, Build, DestroyBuilding, Digging, Dmg1, Dmg2,
        Dmg3, FootSteps, FootSteps2, Strength, Money1, Money2, Fame1, Fame2, Fame3, CardFlip1, CardFlip2,
        PickupItem, DropItem, PickupIdol, Boss1Roar, Boss2Roar, Boss3Roar, Boss4Roar, Boss5Roar, Boss6Roar,
        Boss5Hit, Book, DoorOpen, Gravestone1, Gravestone2, Gravestone3, Milestone, Roll1, Roll2, Swipe,
        Repairing, Volcano, WitchesBrew, StationWhistle, EnterHouse, Pigeon, Thunderclap, Haunt,
        AirshipWhistle, KingdomHorns)

}  // namespace bw
