#pragma once

#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "engine/text/localization.h"
#include "loot/equipment.h"
#include "loot/loot_factory.h"
#include "loot/loot_host.h"
#include "loot/loot_producer.h"
#include "loot/stat_bonus.h"
#include "support/game_test.h"
#include "ui_kit/toaster.h"
#include "world/nodes/node.h"
#include "world/world_base.h"

namespace bw {

// A new game whose first area has been emptied of monsters, with the hero on a clearing of three by three
// cells.
class PlaceTest : public GameTest {
 protected:
  using GameTest::GameTest;

  void SetUp() override {
    GameTest::SetUp();
    for (const Node* lair : Area().FindNodes(NodeType::Lair)) Put(NodeType::Empty, lair->WorldAreaCoords());
    _middle = FindClearing();
    for (const Coords cell : Area().Cells()) {
      if (cell.SqrDistance(_middle) <= 2) Put(NodeType::Empty, cell);
    }
    Teleport(At(_middle));
    for (Character* character : std::vector(Area().Characters())) {
      if (!character->IsPlayer()) character->Life().SetLifespan(0);
    }
    Settle();
    Stay();
    ThePlayer().SetFame(0);
  }

  static GameManager& Game() { return GameManager::Instance(); }
  static WorldArea& Area(AreaKind kind = AreaKind::Forest) { return *Game().GetWorld().FindArea(kind); }
  static Node& At(Coords cell) { return *Area().GetNodeAt(cell); }
  Coords Middle() const { return _middle; }
  Coords East() const { return _middle + Direction::East; }
  Coords West() const { return _middle + Direction::West; }

  // A new place, as a generation finds it.
  template <typename Place = Node>
  static Place& Put(NodeType type, Coords cell) {
    Node& node = Area().PlaceNode(type, cell, /*initialize=*/true);
    node.OnNewGenerationStarted();
    Area().Open(cell);
    return dynamic_cast<Place&>(node);
  }

  static EquipmentPtr Give(EquipmentType type) {
    EquipmentPtr equipment = LootFactory::Create(type);
    ThePlayer().ReceiveLoot(equipment);
    return equipment;
  }

  void Step(Key key) {
    Press(key);
    Settle();
  }
  void Stay() { Step(Key::Space); }
  // Spends a year there, wherever it is.
  void Visit(Node& node) {
    Teleport(node);
    Stay();
  }

  // Leaves the game and loads it again, which must lose no record. Every pointer into it is then stale.
  void Reload() {
    const std::string before = SaveLoadManager::SaveToBytes(Game());
    ASSERT_TRUE(SaveLoadManager::Save(Game(), 0));
    StartGame();
    EXPECT_EQ(SaveLoadManager::SaveToBytes(Game()).size(), before.size());
  }

  void WaitForToast(std::string_view title) {
    WaitUntil(title, [&] { return Game().GetToaster().Current().title == Localize(title); });
  }

 private:
  // Away from the towns, which other things point at.
  static Coords FindClearing() {
    for (const Coords cell : Area().Cells()) {
      const bool fits = std::ranges::none_of(Area().Nodes(), [&](const Node* node) {
        return node->WorldAreaCoords().SqrDistance(cell) <= 2 &&
               (node->Type() == NodeType::Town || node->Type() == NodeType::Border ||
                node->Type() == NodeType::BorderPath);
      });
      if (fits) return cell;
    }
    throw PlaytestFailure("The first area has no room for a clearing.");
  }

  Coords _middle;
};

}  // namespace bw
