#pragma once

#include <memory>

#include "engine/base/enum.h"

namespace bw {

// A quest is shared by the quest manager, its area, its places and its item.
class Quest;
using QuestPtr = std::shared_ptr<Quest>;

// These values are stored in saves.
BW_ENUM(QuestType, None, AncientTreasure, BuildCathedral, BuildMonument, BuildWonder, ClearForests,
        ClearLairs, ClearSand, ConnectStations, DeliverLetter, DiscoverWorld, DoomClock, FindOasis,
        HiddenCave, KillAllBosses, KillBoss, SwordInStone, VisitAllWorlds, CraftTown)

}  // namespace bw
