#pragma once

#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "support/game_test.h"
#include "world/world_base.h"

namespace bw {

// A new game in which the hero stands on an empty cell, with nobody else about.
class QuietGameTest : public GameTest {
 protected:
  static GameManager& Game() { return GameManager::Instance(); }
  static WorldArea& Area() { return *Game().PlayerHostWorldArea(); }
  static Node& Beside(Direction side) { return *Area().GetNodeAt(ThePlayer().WorldAreaCoords() + side); }

  void SetUp() override {
    GameTest::SetUp();
    for (Character* character : std::vector(Area().Characters())) {
      if (character->IsPlayer()) continue;
      Area().RemoveCharacter(*character);
      character->HostNode()->RemoveCharacter(*character);
      character->Object().Destroy();
    }
    Node& clearing = *Area().GetNodeAt(EmptyPair());
    Teleport(clearing);
    Settle();
    Wait(1);
  }

  void StayAYear() {
    Press(Key::Space);
    Settle();
  }

 private:
  // An empty cell with another to its east.
  static Coords EmptyPair() {
    const std::vector<Coords> empty = Area().EmptyCoords();
    return *std::ranges::find_if(
        empty, [&](Coords cell) { return std::ranges::count(empty, cell + Direction::East); });
  }
};

}  // namespace bw
