/*
 * Has the area of a place spawn its boss, moves the boss onto that place and registers an already
 * discovered kill quest for it.
 */
#include "places/release_boss.h"

#include "characters/character.h"
#include "core/game_manager.h"
#include "quests/kill_quest.h"
#include "quests/quest_factory.h"
#include "quests/quest_manager.h"
#include "world/nodes/node.h"
#include "world/world_area.h"

namespace bw {

Character* ReleaseBoss(Node& place, int fameBonus) {
  WorldArea& area = *place.HostWorldArea();
  area.SpawnBoss();
  Character* boss = area.Boss();
  // Success shows only in Boss(), and leaving here keeps a quest without a target from being made.
  if (!boss) return nullptr;
  place.AddCharacter(*boss, /*moveCharacter=*/true, /*initialize=*/false);

  const QuestPtr quest = QuestFactory::CreateKillBoss(boss, area.Difficulty(), fameBonus);
  quest->SetDiscovered(true);
  GameManager::Instance().GetQuestManager().AddQuest(quest, &area);
  return boss;
}

}  // namespace bw
