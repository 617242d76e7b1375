/*
 * Checks how the buildings on a town's plots wear out, pay out and affect one another. Build puts
 * one on a side, PassYears or a jump of the calendar ages it, and Plot finds whatever stands there
 * now. Yields are mostly read from the loot a producer holds, without collecting it. Several tests
 * reload midway, so that state missing from the save would show.
 */
#include "loot/loot_factory.h"
#include "loot/loot_host.h"
#include "loot/loot_producer.h"
#include "places/improvements/bank.h"
#include "places/improvements/build_location.h"
#include "places/improvements/school.h"
#include "places/town_fixture.h"
#include "places/warning_glow.h"

namespace bw {
namespace {

using N = NodeType;
using ImprovementTest = TownFixture;

int YieldOf(const Node& node) { return dynamic_cast<StatBonus&>(*node.Producer()->GetLoot()).Value(); }

TEST(Interest, IsRoundedAndStopsAtTheLargestInt) {
  constexpr int kMax = std::numeric_limits<int>::max();
  EXPECT_EQ(WithInterest(1000, 0.02F), 1020);
  // 24 grows to 24.48 and rounds back to 24, so a small sum earns nothing. Two percent on top of
  // the last case would overflow an int, hence the clamp.
  EXPECT_EQ(WithInterest(24, 0.02F), 24);
  EXPECT_EQ(WithInterest(kMax - 5, 0.02F), kMax);
}

TEST_F(ImprovementTest, FlashesWhenWornAndLeavesAPlotBehind) {
  const Node& farm = Build(1, N::Farm);
  const WarningGlow& glow = *farm.Object().Get<WarningGlow>();
  farm.Object().SetActive(false);
  // Twenty years left give no warning, and nineteen do. The farm is inactive when the warning
  // falls due, so the glow has to start once it is active again.
  farm.Life()->SetLifespan(20);
  EXPECT_FALSE(glow.On());
  PassYears(1);
  EXPECT_FALSE(farm.IsActive()) << "Flashing must not lift the fog.";
  farm.Object().SetActive(true);
  EXPECT_TRUE(glow.IsColorFading());

  PassYears(19);
  ASSERT_EQ(Plot(1).Type(), N::BuildLocation);
  // Sides count clockwise from the west, so side 1 is the north. The new plot has to know its side
  // just as the farm did.
  EXPECT_EQ(dynamic_cast<BuildLocation&>(Plot(1)).Side(), Direction::North);
  EXPECT_TRUE(TheTown().IsOfType(kSlumType));
}

TEST_F(ImprovementTest, OneThatCollapsesUnderTheFogStaysHidden) {
  const Node& farm = Build(1, N::Farm);
  Area().CloseAll();
  farm.Life()->SetLifespan(0);
  ASSERT_EQ(Plot(1).Type(), N::BuildLocation);
  // The plot that replaces the farm is a new node and has to take over the hidden state of its
  // cell.
  EXPECT_FALSE(Plot(1).IsActive());
}

TEST_F(ImprovementTest, ABankTakesDepositsAndPaysThemBackWithInterest) {
  auto& bank = dynamic_cast<Bank&>(Build(0, N::Bank));
  bank.SetBalance(40000);
  ThePlayer().SetMoney(1300);
  Teleport(bank);
  // A press deposits 1000 or whatever is left: first 1000, then 300, then nothing. That makes
  // 41300, and one year at two percent turns it into 42126.
  for (const int moneyLeft : {300, 0, 0}) {
    Press(Key::Enter);
    Wait(2);
    EXPECT_EQ(ThePlayer().Money(), moneyLeft);
  }
  PassYears(1);
  EXPECT_EQ(bank.Balance(), 42126);

  Reload();
  // From here on the bank is looked up through Plot, since the earlier reference points into the
  // game before the load.
  Plot(0).Producer()->SpawnLoot();
  Game().AddAction(*Plot(0).LootHosts().front());
  Settle();
  EXPECT_EQ(ThePlayer().Money(), 42126);
  EXPECT_EQ(dynamic_cast<Bank&>(Plot(0)).Balance(), 0);
}

TEST_F(ImprovementTest, ABlacksmithMendsForEveryYearOfAJump) {
  Surround({N::Farm, N::Blacksmith});
  Plot(0).Life()->SetLifespan(50);
  Game().SetCurrentYear(Game().CurrentYear() + 16);
  // The jump costs the farm 16 years, and the blacksmith gives back 2 for each of them, so 50
  // becomes 66. Mending once per jump instead of once per year would leave 36.
  EXPECT_EQ(Plot(0).Life()->RemainingLife(), 50 - 16 + 2 * 16);
  EXPECT_EQ(Plot(1).Life()->RemainingLife(), Plot(1).Life()->InitialLifeSpan());
}

TEST_F(ImprovementTest, FactoriesAndStrongholdsFollowTheirTownAlsoAfterALoad) {
  Surround({N::Factory});
  const int withOneMate = YieldOf(Plot(0));
  Surround({N::Factory, N::District});
  Reload();
  EXPECT_EQ(YieldOf(Plot(0)), withOneMate + 100);
  // The district raised the yield by 100, and the tavern adds 100 more. Building it after the load
  // shows that the loaded factory still follows its town.
  Build(2, N::Tavern);
  EXPECT_EQ(YieldOf(Plot(0)), withOneMate + 200);

  Surround({N::Stronghold, N::Barracks, N::Barracks});
  const int withoutFort = YieldOf(Plot(0));
  // The third barracks is what lifts the yield by 2, and the load after it must neither lose that
  // bonus nor add it twice.
  Build(3, N::Barracks);
  EXPECT_EQ(YieldOf(Plot(0)), withoutFort + 2);
  Reload();
  EXPECT_EQ(YieldOf(Plot(0)), withoutFort + 2);
}

TEST_F(ImprovementTest, ASchoolRemembersItsNextBook) {
  // The trait is settled before any book is spawned, so it has to be saved. A school that drew it
  // anew on loading could hand out another book.
  const EquipmentType trait = dynamic_cast<School&>(Build(0, N::School)).BookTrait();
  Reload();
  Plot(0).Producer()->SpawnLoot();
  const auto& book = dynamic_cast<LootPack&>(*Plot(0).LootHosts().front()->GetLoot());
  ASSERT_EQ(book.GetLoot().size(), 1U);
  EXPECT_EQ(dynamic_cast<Equipment&>(*book.GetLoot().front()).Type(), trait);
}

}  // namespace
}  // namespace bw
