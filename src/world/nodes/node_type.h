#pragma once

#include "engine/base/enum.h"

namespace bw {

// The kinds of place. The values are stored in saves, and the names are those of the templates.
BW_ENUM(NodeType, Empty, Academy, Bank, Barracks, Blacksmith, Bog, Border, BorderPath, BuildLocation,
        Cathedral, Circus, District, Dock, DoomTower, Factory, Farm, FlowerPatch, Forest, FountainOfYouth,
        Ghost, GiantGrave, GoldMine, Graveyard, Guild, HiddenCave, Lair, Lava, Lighthouse, LockedChest,
        LockedTomb, Map, Monument, Museum, Oasis, Observatory, OfferingPot, Oracle, Orphanage, Pigeon, Prison,
        Road, Rock, Ruin, Sand, School, Shop, SpiritStatue, Station, Stronghold, SwordInStone, Tavern, Temple,
        Town, TraderShop, VolcanicRock, Volcano, Water, WitchCauldron, Wonder, Airship1, Caravan)

}  // namespace bw
