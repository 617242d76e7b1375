/*
 * Shoots the screen of one game as it fills up: bare at the start, then with loot and fame, then
 * with a boss and a place in the sidebar.
 */
#include "characters/player.h"
#include "core/game_manager.h"
#include "hud/sidebar/inspection_tab.h"
#include "hud/sidebar/sidebar.h"
#include "loot/equipment.h"
#include "loot/loot_factory.h"
#include "playtest/shots/studio.h"
#include "world/nodes/node.h"
#include "world/world_area.h"

namespace bw {
namespace {

void Inspect(Studio& studio, Node& node, std::string_view name) {
  node.HostWorldArea()->Open(node.WorldAreaCoords());
  // The selected tab is looked up after the target is set, so the click goes to the tab that
  // belongs to this node.
  GameManager::Instance().GetSidebar().SetTargetNode(&node);
  studio.Click(*GameManager::Instance().GetSidebar().SelectedTab());
  studio.Wait(2);
  studio.Shoot(name);
}

const ShotSeries kHud("hud", [](Studio& studio) {
  studio.StartGame();
  studio.Wait(1);
  studio.Shoot("start");

  using enum EquipmentType;
  for (const EquipmentType type : {Chief, Swimmer, Sword1, Shield1, Pickaxe, Key}) {
    ThePlayer().ReceiveLoot(LootFactory::Create(type));
  }
  ThePlayer().SetFame(12400);
  studio.Wait(1);
  studio.Hover(Studio::Need(Studio::FindReachable("Item1"), "first item").CanvasRect().Center());
  studio.Shoot("laden");

  WorldArea& area = *ThePlayer().HostWorldArea();
  // The inner check covers an area without a boss, the outer one a boss that stands on no node.
  Inspect(studio, Studio::Need(Studio::Need(area.Boss(), "boss").HostNode(), "boss on the map"), "boss");
  Inspect(studio, Studio::NeedFirst(area.FindNodes(NodeType::Ruin), "ruin"), "place");
});

}  // namespace
}  // namespace bw
