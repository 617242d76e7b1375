#pragma once

#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "places/towns/town.h"
#include "places/towns/town_type.h"
#include "support/game_test.h"
#include "ui_kit/toaster.h"
#include "world/world_area.h"
#include "world/world_base.h"

namespace bw {

// A new game whose hero never dies, with one town that has four empty plots and belongs to nobody.
class TownFixture : public GameTest {
 protected:
  using GameTest::GameTest;

  void SetUp() override {
    GameTest::SetUp();
    ThePlayer().Life().SetImmortal(true);
    const auto hasFourPlots = [](const Town* town) {
      return town != ThePlayer().HomeTown() &&
             std::ranges::all_of(Area().GetNeighbors(*town), &Node::GetTownImprovement);
    };
    const auto found = std::ranges::find_if(Area().Towns(), hasFourPlots);
    ASSERT_NE(found, Area().Towns().end());
    _cell = (*found)->WorldAreaCoords();
    Surround({});
  }

  static GameManager& Game() { return GameManager::Instance(); }
  static WorldArea& Area() { return *Game().GetWorld().WorldAreas().front(); }
  static const ToastInfo& LastToast() { return Game().GetToaster().Current(); }
  Town& TheTown() const { return dynamic_cast<Town&>(*Area().GetNodeAt(_cell)); }
  // 0 to 3, from the west clockwise.
  Node& Plot(int side) const { return *Area().GetNodeAt(_cell + DirectionHelper::SideDirections[side]); }

  Node& Build(int side, NodeType type) const {
    return Area().PlaceNode(type, Plot(side).WorldAreaCoords(), /*initialize=*/true);
  }
  // Builds these from the west on, and clears the other sides.
  void Surround(const std::vector<NodeType>& types) const {
    for (int side = 0; side < 4; ++side)
      Build(side, side < std::ssize(types) ? types[side] : NodeType::BuildLocation);
  }

  // Lets time pass without anybody moving.
  void PassYears(int years) {
    for (int i = 0; i < years; ++i) {
      Game().SetCurrentYear(Game().CurrentYear() + 1);
      Settle();
    }
  }

  void Reload() {
    ASSERT_TRUE(TryLoad(SaveLoadManager::SaveToBytes(Game())));
    Settle();
    ThePlayer().Life().SetImmortal(true);
  }

 private:
  Coords _cell;
};

}  // namespace bw
