/*
 * Gives the character tests a known, quiet piece of the game to work on. SetUp starts a game as
 * usual and then strips its first area, so that a test's own nodes and characters decide what
 * happens. The helpers reach the running game through its single instance and the hero.
 */
#pragma once

#include "characters/character_factory.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/loot_factory.h"
#include "places/towns/town.h"
#include "support/game_test.h"
#include "world/world_area.h"

namespace bw {

// A game whose first area is empty but for the home town and, in its middle, the hero.
class ClearingTest : public GameTest {
 protected:
  static constexpr Coords kHome{2, 2};
  static constexpr Coords kMiddle{5, 5};

  using GameTest::GameTest;

  void SetUp() override {
    GameTest::SetUp();
    // Loops over a copy, because RemoveCharacter changes the area's own list.
    for (Character* character : std::vector(Area().Characters())) {
      if (character->IsPlayer()) continue;
      Area().RemoveCharacter(*character);
      character->SetHostNode(nullptr);
      character->Object().Destroy();
    }
    for (const Node* node : Area().Nodes()) {
      const bool ring = node->Type() == NodeType::Border || node->Type() == NodeType::BorderPath;
      if (!ring) Put(NodeType::Empty, node->WorldAreaCoords());
    }
    ThePlayer().SetHomeTown(static_cast<Town*>(&Put(NodeType::Town, kHome)));
    Area().OpenAll();
    // The nodes have just been replaced, so the middle one is looked up again here.
    Teleport(At(kMiddle));
    Settle();
  }

  static GameManager& Game() { return GameManager::Instance(); }
  // This follows the hero: once it stands in another area, At and Put work there.
  static WorldArea& Area() { return *ThePlayer().HostWorldArea(); }
  static Node& At(Coords cell) { return *Area().GetNodeAt(cell); }
  static Node& Put(NodeType type, Coords cell) { return Area().PlaceNode(type, cell, /*initialize=*/true); }
  static Character& Put(Character& character, Coords cell) {
    Area().AddCharacter(character, cell, /*moveCharacter=*/true);
    return character;
  }
  static Character& PutTroll(Coords cell) {
    return Put(CharacterFactory::CreateFodder(CharacterType::Troll, 1), cell);
  }
  static void Give(EquipmentType type) { ThePlayer().ReceiveLoot(LootFactory::Create(type)); }
  // Only sets the year; no turn is played, as Turn does by pressing a key.
  static void AddYears(int years) { Game().SetCurrentYear(Game().CurrentYear() + years); }

  void Turn(Key key = Key::Space) {
    Press(key);
    Settle();
  }
};

}  // namespace bw
