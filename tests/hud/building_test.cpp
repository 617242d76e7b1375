#include "engine/text/localization.h"
#include "hud/building/build_bar.h"
#include "hud/building/build_button.h"
#include "hud/building/improvements_page.h"
#include "hud/building/tech_tree_window.h"
#include "hud/town_info_view.h"
#include "places/town_fixture.h"
#include "ui_kit/sliding_panel.h"

namespace bw {
namespace {

class BuildingTest : public TownFixture {
 protected:
  static BuildBar& Bar() { return Game().GetBuildBar(); }
  static TechTreeWindow& Book() { return Game().GetTechTreeWindow(); }

  // Tears down what stands on a side of the town, and works up to `type` with the bar's buttons alone.
  void BuildByHand(int side, NodeType type) {
    std::vector<NodeType> steps{type};
    for (const NodeType first : Blueprint::Of(NodeType::BuildLocation).buildsInto) {
      if (first != type && std::ranges::count(Blueprint::Of(first).buildsInto, type) > 0)
        steps = {first, type};
    }
    if (type == NodeType::BuildLocation) steps.clear();
    if (Plot(side).Type() != NodeType::BuildLocation) steps.insert(steps.begin(), NodeType::BuildLocation);
    for (const NodeType step : steps) {
      Teleport(Plot(side));
      Game().RefreshGUI();
      Click("Build " + std::string(EnumName(step)));
      Settle();
    }
    EXPECT_EQ(Plot(side).Type(), type);
  }

  static bool BookShows(std::string_view words) {
    return std::ranges::any_of(Book().Object().GetAllInChildren<Text>(), [&](const Text* text) {
      return text->IsActive() && text->GetText().find(words) != std::string::npos;
    });
  }
};

TEST_F(BuildingTest, ABuildIsPaidOnceAndATearDownIsNotCounted) {
  ThePlayer().SetMoney(1100);
  Teleport(Plot(0));
  Click("Build Farm");
  Bar().RunBuildButtonBehavior(0);
  EXPECT_EQ(Plot(0).Type(), NodeType::Farm);
  EXPECT_EQ(ThePlayer().HostNode(), &Plot(0));
  EXPECT_EQ(ThePlayer().Money(), 600);

  // Before the bar has gone.
  Game().RefreshGUI();
  Click("Build BuildLocation");
  EXPECT_EQ(Plot(0).Type(), NodeType::BuildLocation);
  EXPECT_EQ(ThePlayer().Money(), 500);
  EXPECT_EQ(Game().Totals().TotalBuilt, 1);
}

TEST_F(BuildingTest, NeedsTheGenerationAndTheGold) {
  ThePlayer().SetMoney(1499);
  Teleport(Build(0, NodeType::Farm));
  Press(Key::Digit1);
  WaitUntil("the lock", [] { return LastToast().title == Localize("Town Improvement Locked"); });
  Game().SetCurrentGeneration(2);
  Press(Key::Digit1);
  WaitUntil("the price", [] { return LastToast().title == Localize("Not Enough Money"); });
  Press(Key::Digit6);
  EXPECT_EQ(Plot(0).Type(), NodeType::Farm);

  ThePlayer().SetMoney(1500);
  Press(Key::Digit1);
  EXPECT_EQ(Plot(0).Type(), NodeType::Factory);
  EXPECT_EQ(ThePlayer().Money(), 0);
}

TEST_F(BuildingTest, EveryImprovementAndEveryCraftedTownCanBeBuiltFromTheBar) {
  Game().SetCurrentGeneration(10);
  ThePlayer().SetMoney(1'000'000);
  for (const NodeType type : Book().Object().GetInChildren<ImprovementsPage>()->Improvements()) {
    BuildByHand(0, type);
  }
  for (const TownType& type : TownType::All()) {
    if (type.craftingSet.empty()) continue;
    std::vector<NodeType> sides = type.craftingSet;
    sides.resize(4, NodeType::BuildLocation);
    for (int side = 0; side < 4; ++side) BuildByHand(side, sides[side]);
    EXPECT_EQ(TheTown().GetTownType()->name, type.name);
  }
}

TEST_F(BuildingTest, AWildGoldMineCannotBeTornDown) {
  EXPECT_TRUE(Build(0, NodeType::GoldMine).IsTownImprovement());
  const auto isWild = [](const Node* mine) {
    return Town::Beside(*mine).empty() && !mine->IsTownImprovement();
  };
  EXPECT_TRUE(std::ranges::any_of(Area().FindNodes(NodeType::GoldMine), isWild));
}

TEST_F(BuildingTest, PlayGoesOnHoweverTheBookIsClosed) {
  const std::function<void()> ways[] = {[&] { Press(Key::B); }, [&] { Click("icons/close"); },
                                        [&] { ClickAt({620, 0}); }};
  for (const auto& close : ways) {
    Press(Key::B);
    Wait(0.5F);
    EXPECT_FALSE(Game().WaitingForPlayerMove());
    close();
    Settle();
    Wait(0.5F);
    EXPECT_FALSE(Book().Visible());
    EXPECT_FALSE(Book().GetSlidingPanel().Open());
    EXPECT_TRUE(Game().WaitingForPlayerMove());
  }
}

TEST_F(BuildingTest, TheBookIsLeafedThroughByKeyAndByPointer) {
  Press(Key::B);
  Wait(0.5F);
  EXPECT_TRUE(BookShows("22 of 22"));
  EXPECT_TRUE(BookShows("500 Gold"));
  Press(Key::Right);
  EXPECT_TRUE(BookShows("from generation 2"));

  Game().SetCurrentGeneration(10);
  for (const NodeType type : Book().Object().GetInChildren<ImprovementsPage>()->Improvements()) {
    Click("Blueprint " + std::string(EnumName(type)));
  }
  Click("Book/Towns");
  for (const TownType& type : TownType::All()) {
    if (type.name == kSlumType || type.name == kDoomTowerType) continue;
    Click("Blueprint " + type.name);
    EXPECT_TRUE(BookShows(type.GetRequirements()));
  }
}

TEST_F(BuildingTest, EachOfTheGenerationsTwoToTenBringsABlueprint) {
  for (int generation = 1; generation <= 11; ++generation) {
    Game().SetCurrentGeneration(generation);
    WaitUntil("the last toast to go",
              [] { return !Game().GetToaster().GetSlidingPanel().Object().ActiveSelf(); });
    Book().ReportNewTechnologies();
    EXPECT_EQ(Game().GetToaster().GetSlidingPanel().Open(), generation >= 2 && generation <= 10)
        << generation;
    Wait(12);
  }
}

TEST(TownInfo, ListsTheRarestTraitFirst) {
  using enum EquipmentType;
  EXPECT_EQ(RarestFirst({Farmer1, Farmer1, Seer, Farmer1, Greedy, Greedy}),
            (std::vector{Seer, Greedy, Farmer1}));
}

}  // namespace
}  // namespace bw
