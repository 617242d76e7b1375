#include "hud/sidebar/sidebar.h"

#include "characters/character_factory.h"
#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/camera/camera_controller.h"
#include "core/game_manager.h"
#include "engine/ui/canvas.h"
#include "hud/action_bar.h"
#include "hud/fame_panel.h"
#include "hud/sidebar/character_view.h"
#include "hud/sidebar/inspection_tab.h"
#include "hud/sidebar/node_view.h"
#include "loot/equipment.h"
#include "loot/loot_factory.h"
#include "loot/stat_bonus.h"
#include "quests/window/quests_window.h"
#include "support/game_test.h"
#include "ui_kit/sliding_panel.h"
#include "world/nodes/node.h"
#include "world/world_area.h"

namespace bw {
namespace {

class SidebarTest : public GameTest {
 protected:
  static Sidebar& Bar() { return GameManager::Instance().GetSidebar(); }
  static Character* ShownCharacter() {
    return Bar().GetCharacterView().Visible() ? Bar().GetCharacterView().SelectedCharacter() : nullptr;
  }
  static std::size_t CharacterTabs() {
    return Bar().Object().GetAllInChildren<CharacterInspectionTab>().size();
  }
  static Node& NewPlot() {
    WorldArea& area = *ThePlayer().HostWorldArea();
    const Coords cell = ThePlayer().WorldAreaCoords() + Direction::North;
    for (Character* character : std::vector(area.GetNodeAt(cell)->Characters()))
      character->Life().SetLifespan(0);
    return area.PlaceNode(NodeType::BuildLocation, cell, /*initialize=*/true);
  }
  static void Give(std::initializer_list<EquipmentType> types) {
    for (const EquipmentType type : types) ThePlayer().ReceiveLoot(LootFactory::Create(type));
  }
};

TEST_F(SidebarTest, ShowsTheFirstEnemyThenThePlaceThenTheHeroAsEachGoesAway) {
  Node& plot = NewPlot();
  Character& first = CharacterFactory::CreateFodder(CharacterType::Troll, 1);
  Character& second = CharacterFactory::CreateFodder(CharacterType::Troll, 1);
  for (Character* troll : {&first, &second})
    plot.AddCharacter(*troll, /*moveCharacter=*/true, /*initialize=*/true);
  Wait(1);
  RightClickAt(CanvasPosition(plot.Object()));
  EXPECT_EQ(ShownCharacter(), &first);
  EXPECT_EQ(CharacterTabs(), 3);

  first.Life().SetLifespan(0);
  Frames();
  EXPECT_EQ(ShownCharacter(), &second);
  second.Life().SetLifespan(0);
  Frames();
  EXPECT_EQ(CharacterTabs(), 1);
  EXPECT_TRUE(Bar().GetNodeView().Visible());
  EXPECT_EQ(Bar().GetNodeView().SelectedNode(), &plot);

  NewPlot();
  Frames();
  EXPECT_EQ(ShownCharacter(), &ThePlayer());
}

TEST_F(SidebarTest, ItemsAreDroppedAndPickedUpByClicking) {
  Give({EquipmentType::Sword1, EquipmentType::Shield1, EquipmentType::Key});
  Click("Ground1");
  Settle();
  EXPECT_EQ(ThePlayer().Item2()->Type(), EquipmentType::Key);
  Click("Item1");
  EXPECT_FALSE(ThePlayer().Item1());
  EXPECT_TRUE(FindReachable("Ground2"));

  Click("Node Tab");
  EXPECT_FALSE(FindReachable("Ground1"));
}

TEST_F(SidebarTest, LootFliesOnlyToASlotThatCanTakeIt) {
  const LootPtr key = LootFactory::Create(EquipmentType::Key);
  Give({EquipmentType::Sword1});
  EXPECT_EQ(Bar().GetLootTarget(key), &Bar().GetCharacterView().ItemTarget(1));
  Give({EquipmentType::Shield1});
  EXPECT_EQ(Bar().GetLootTarget(key), nullptr);
  EXPECT_EQ(Bar().GetLootTarget(LootFactory::Create(StatBonusType::Armor, 1)), nullptr);
  EXPECT_EQ(Bar().GetStatBonusTarget(StatBonusType::Fame),
            &GameManager::Instance().GetFamePanel().CalloutTarget());
}

TEST_F(SidebarTest, TheBestFameOnlyRises) {
  ThePlayer().SetFame(900);
  ThePlayer().SetFame(400);
  EXPECT_EQ(GameManager::Instance().GetFamePanel().TopFame(), 900);
}

TEST_F(SidebarTest, TheFamePanelOpensNoWindowOverAnEncounter) {
  GameManager& game = GameManager::Instance();
  Click(game.GetActionBar().EnterButton());
  game.GetFamePanel().GetSlidingPanel().SetOpen(true);
  Click("icons/quests");
  EXPECT_FALSE(game.GetQuestsWindow().GetSlidingPanel().Open());
}

TEST_F(SidebarTest, TheEnterButtonStaysUnderTheHeroWhileTheViewMakesRoomForTheSidebar) {
  const Widget& enter = GameManager::Instance().GetActionBar().EnterButton();
  const CameraController& view = GameManager::Instance().GetCameraController();
  const auto underTheHero = [&] {
    return std::abs(enter.CanvasRect().Center().x - CanvasPosition(ThePlayer().Object()).x) < 1;
  };
  Wait(1);
  for (const bool open : {false, true}) {
    Click("icons/arrow");
    int framesAside = 0;
    WaitUntil("the view", [&] {
      framesAside += underTheHero() ? 0 : 1;
      return Bar().Visible() == open && !view.Moving();
    });
    EXPECT_EQ(framesAside, 0);
    EXPECT_EQ(enter.CanvasRect().Center().x, open ? -Sidebar::kWidth / 2 : 0);
  }
}

TEST(FameTier, ChangesExactlyAtItsThresholds) {
  const std::pair<int, int> cases[] = {{-5, 0},   {999, 0},   {1000, 1}, {2999, 1},
                                       {3000, 2}, {19999, 5}, {20000, 6}};
  for (const auto& [fame, tier] : cases) EXPECT_EQ(FameTier(fame), tier) << fame;
}

}  // namespace
}  // namespace bw
