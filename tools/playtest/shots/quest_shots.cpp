/*
 * Pictures the quest book and loot on its way to the player. Both scripts let the start of the
 * game pass for 8 seconds, then change game state directly instead of playing for it.
 */
#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "playtest/shots/studio.h"
#include "quests/quest.h"
#include "quests/quest_manager.h"
#include "world/world_area.h"

namespace bw {
namespace {

const ShotSeries kQuests("quests", [](Studio& studio) {
  studio.StartGame();
  studio.Wait(8);
  for (const QuestPtr& quest : ThePlayer().HostWorldArea()->Quests()) {
    // Quests 0, 1 and 2 become known, and 1 is also completed, which brings on the reward picture.
    if (quest->Index() < 3) quest->SetDiscovered(true);
    if (quest->Index() == 1) quest->SetComplete(true);
  }
  studio.Wait(1.5F);
  studio.Shoot("reward");
  // Gives the reward time to pass before the book is opened.
  studio.Wait(20);

  studio.Press(Key::Q);
  studio.Wait(1);
  studio.Shoot("opened");
  const auto read = [&](std::string_view tile, std::string_view shot) {
    studio.Click(tile);
    studio.Wait(1);
    studio.Shoot(shot);
  };
  read("Quest ClearForests", "area");
  studio.Click("Previous Page");
  read("Quest CraftTown", "world");
  for (int page = 0; page < 3; ++page) studio.Click("Next Page");
  read("Quest ClearSand", "unknown");
});

const ShotSeries kLoot("loot", [](Studio& studio) {
  studio.StartGame();
  studio.Wait(8);
  const LootPtr finds[] = {
      LootFactory::Create(StatBonusType::Money, 1500), LootFactory::Create(StatBonusType::Lifespan, -3),
      LootFactory::Create(EquipmentType::Key), LootFactory::Create(EquipmentType::Swimmer)};
  const auto places = ThePlayer().HostWorldArea()->GetNeighbors(*ThePlayer().HostNode());
  // Each neighbor takes the find with its own index, so there may be at most four neighbors.
  for (std::size_t i = 0; i < places.size(); ++i) {
    places[i]->AddLoot(finds[i]);
    // The player gets a copy, while the original goes to the place the callout starts from.
    GameManager::Instance().HudCalloutHost().GiveToPlayer(finds[i]->Copy(), &places[i]->Object());
  }
  studio.Wait(0.3F);
  studio.Shoot("found");
});

}  // namespace
}  // namespace bw
