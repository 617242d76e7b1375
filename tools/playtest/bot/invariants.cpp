/*
 * Walks the whole map and compares links that the game holds on both sides, such as a character's
 * node against that node's list, throwing at the first mismatch. The hero is checked first, then
 * area by area and cell by cell, with one set of quest items carried through them all.
 */
#include "playtest/bot/invariants.h"

#include <set>

#include <fmt/format.h>

#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/equipment.h"
#include "loot/loot_host.h"
#include "places/towns/town.h"
#include "playtest/driver.h"
#include "world/world_base.h"

namespace bw {
namespace {

void Require(bool condition, const Component& subject, std::string_view promise) {
  if (condition) return;
  throw PlaytestFailure(fmt::format("Broken invariant in year {}: {}: {}",
                                    GameManager::Instance().CurrentYear(), subject.ToString(), promise));
}

void CheckCharacter(const Character& character, const Node& node) {
  Require(character.HostNode() == &node, character, "stands on the node that lists it");
  Require(!character.Dead(), character, "is alive while on the map");
  Require(glm::length(character.Position() - node.Position()) < 0.01F, character, "is where its node is");
  Require(std::ranges::count(node.HostWorldArea()->Characters(), &character) == 1, character,
          "is listed once in its area");
}

void CheckArea(const WorldArea& area, std::set<const Loot*>& questItems) {
  std::size_t characters = 0;
  for (const Coords cell : area.Cells()) {
    const Node* node = area.GetNodeAt(cell);
    // Require throws, so the lines below may use the node without another test.
    Require(node && node->WorldAreaCoords() == cell, area, "has a node in every cell");
    characters += node->Characters().size();
    for (const Character* character : node->Characters()) CheckCharacter(*character, *node);
    for (const LootHost* host : node->LootHosts()) {
      const auto* item = dynamic_cast<Equipment*>(host->GetLoot().get());
      // Insertion fails for an item already met in another host, another area or the hero's hands.
      if (item && item->GetQuest())
        Require(questItems.insert(item).second, *node, "holds no item that is elsewhere too");
    }
  }
  // A longer list would mean that the area names someone who stands on none of its nodes.
  Require(characters == area.Characters().size(), area, "lists only those who stand in it");
}

}  // namespace

void CheckInvariants() {
  const Player& hero = ThePlayer();
  Require(Time::Scale() == 1, hero, "may move only while time runs");
  Require(hero.HostNode() && hero.IsActive() && hero.Renderer().Alpha() == 1, hero,
          "is on the map for all to see");
  Require(hero.HomeTown() != nullptr, hero, "has a home town");

  // Starting with both hands makes a held quest item that also lies on the map a duplicate. An
  // empty hand adds a null, which is harmless as null loot is skipped.
  std::set<const Loot*> questItems{hero.Item1().get(), hero.Item2().get()};
  for (const WorldArea* area : GameManager::Instance().GetWorld().WorldAreas()) CheckArea(*area, questItems);
}

}  // namespace bw
