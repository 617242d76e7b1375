#pragma once

#include "quests/checklist_quest.h"
#include "quests/kill_quest.h"
#include "quests/world_area_quest.h"

namespace bw {

// Makes quests from the templates of assets/data/quests.toml. Nobody listens to a quest before it is handed
// to the quest manager, so one that is complete from the start is never paid.
class QuestFactory {
 public:
  static QuestPtr CreateGetAncientTreasure();
  static QuestPtr CreateDeliverLetter();
  static QuestPtr CreateDoomClock();
  static QuestPtr CreateConnectStations();
  static QuestPtr CreateCraftATown();
  // The world sets the length of these two lists.
  static std::shared_ptr<ChecklistQuest> CreateVisitAllWorlds();
  static std::shared_ptr<KillAllBossesQuest> CreateKillAllBosses();

  static QuestPtr CreateBuildACathedral(WorldArea& area);
  static QuestPtr CreateBuildAMonument(WorldArea& area);
  static QuestPtr CreateBuildAWonder(WorldArea& area);
  static QuestPtr CreateClearForests(WorldArea& area);
  static QuestPtr CreateClearLairs(WorldArea& area);
  static QuestPtr CreateClearSand(WorldArea& area);
  static QuestPtr CreateFindOasis(WorldArea& area);
  static QuestPtr CreateHiddenCave(WorldArea& area);
  static QuestPtr CreateSwordInStone(WorldArea& area);
  // Known to the player from the start.
  static QuestPtr CreateDiscoverWorld(WorldArea& area);

  static std::shared_ptr<KillQuest> CreateKillBoss(Character* target, int difficulty, int fameBonus);

  // The record of one quest. An area is stored by its index in the game's world.
  static void Save(const QuestPtr& quest, BinaryWriter& writer);
  static QuestPtr Load(BinaryReader& reader, int saveFileVersion);
};

}  // namespace bw
