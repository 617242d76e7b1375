/*
 * Plays the tower's countdown through in a running game. Each generation lowers the count, lit
 * pots win some of it back, and at zero the tower breaks and a demon stands on its node. While it
 * is broken, meteors turn a town's buildings back into plots, until the demon's death seals the
 * tower and resets the count. Generations are driven by StartGeneration and years by PassYears,
 * and the outcome is read off the tower, the plots and the last toast.
 */
#include "places/towns/doom_tower.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/localization.h"
#include "loot/loot_factory.h"
#include "places/clearable/node_cleared_handler.h"
#include "places/events/special_event_manager.h"
#include "places/town_fixture.h"
#include "quests/quest.h"
#include "ui_kit/sliding_panel.h"

namespace bw {
namespace {

class DoomTest : public TownFixture {
 protected:
  static DoomTower& Tower() { return *Game().GetDoomTower(); }
  static Character* Demon() { return Tower().HostWorldArea()->Boss(); }

  // As much of a new generation as concerns the tower.
  void StartGeneration() {
    Tower().OnNewGenerationStarted();
    Game().AddAction(Game().GetSpecialEventManager(), kUrgentPriority);
    Settle();
  }

  void BreakTower() {
    Tower().SetGenerationsToDoom(1);
    StartGeneration();
  }

  static void LightPots(int count) {
    // Lights the first pots in the order FindNodes gives, so a second call covers the earlier ones
    // again. The count must not exceed the number of pots, because the index is not checked.
    const std::vector<Node*> pots = Tower().HostWorldArea()->FindNodes(NodeType::OfferingPot);
    for (int i = 0; i < count; ++i) pots[i]->ClearedHandler()->SetCleared(true);
  }

  // Leaves the fixture's town as the only one worth a meteor.
  void ImpoverishOtherTowns() const {
    for (Town* town : Area().Towns()) {
      if (town != &TheTown()) town->SetTownType(Town::GetTownType(kSlumType));
    }
  }
};

TEST_F(DoomTest, IsForetoldFiveTimesBeforeTheTowerBreaks) {
  ASSERT_EQ(Tower().GenerationsToDoom(), 15);
  std::vector<std::string> prophecies;
  Game().GetToaster().GetSlidingPanel().OpenChanged.Subscribe(this, [&](bool open) {
    // The panel opens for other toasts too, so the lifespan icon picks out the prophecies, whose
    // icon text is the number of generations left.
    if (open && LastToast().icon == LootFactory::GetIcon(StatBonusType::Lifespan))
      prophecies.push_back(LastToast().iconText);
  });
  for (int i = 0; i < 15; ++i) {
    EXPECT_FALSE(Tower().IsBroken());
    StartGeneration();
  }
  // Counting down from 15, the first generation leaves 14, the fifth 10, the tenth 5, the
  // fourteenth 1 and the fifteenth 0, which is also the one that breaks the tower.
  EXPECT_EQ(prophecies, (std::vector<std::string>{"14", "10", "5", "1", "0"}));
  EXPECT_TRUE(Tower().IsBroken());
  ASSERT_TRUE(Demon());
  EXPECT_EQ(Demon()->HostNode(), &Tower());
}

TEST_F(DoomTest, FourOfferingsWinThreeGenerationsAlsoAfterALoad) {
  Tower().SetGenerationsToDoom(10);
  LightPots(3);
  Reload();
  // Three pots win nothing yet. After the load the fourth completes the set for 10 + 3 = 13, and
  // the next set would make 16 but stops at the full count of 15.
  EXPECT_EQ(Tower().GenerationsToDoom(), 10);
  LightPots(4);
  EXPECT_EQ(Tower().GenerationsToDoom(), 13);
  EXPECT_TRUE(Tower().GetQuest()->Complete());
  LightPots(4);
  EXPECT_EQ(Tower().GenerationsToDoom(), 15);
}

TEST_F(DoomTest, MeteorsFlattenAllButStationsAndWaitForATarget) {
  BreakTower();
  ImpoverishOtherTowns();
  PassYears(3);
  // Three years without a target leave the timer at 3. Once the town is worth a strike, two years
  // pass without harm, the third brings the meteors, and the timer then starts from 30.
  EXPECT_EQ(Tower().MeteorTimer(), 3);

  Surround({NodeType::Farm, NodeType::Station, NodeType::GoldMine});
  ImpoverishOtherTowns();
  PassYears(2);
  EXPECT_EQ(Plot(0).Type(), NodeType::Farm);
  PassYears(1);
  EXPECT_EQ(LastToast().title, Localize("Demon Attack!"));
  EXPECT_EQ(Plot(0).Type(), NodeType::BuildLocation);
  EXPECT_EQ(Plot(1).Type(), NodeType::Station);
  EXPECT_EQ(Plot(2).Type(), NodeType::BuildLocation);
  EXPECT_EQ(Tower().MeteorTimer(), 30);
}

TEST_F(DoomTest, StaysBrokenThroughALoadWithItsCountBelowZero) {
  BreakTower();
  const Character* demon = Demon();
  StartGeneration();
  EXPECT_EQ(Demon(), demon);

  Reload();
  // BreakTower took the count from 1 to 0, and the generation after it to -1.
  EXPECT_EQ(Tower().GenerationsToDoom(), -1);
  EXPECT_EQ(Tower().Renderer().GetSprite()->name, "towns/doom_tower_cleared");
  EXPECT_TRUE(Demon());
}

TEST_F(DoomTest, KillingTheDemonOnTheEveOfAStrikeResealsTheTower) {
  Surround({NodeType::Farm});
  ImpoverishOtherTowns();
  BreakTower();
  LightPots(2);
  // Two of the three years before a strike are used up here. Two more pass after the demon's
  // death, so a timer that kept running would have cost the town its farm.
  PassYears(2);
  const int fame = ThePlayer().Fame();
  Demon()->Life().SetLifespan(0);
  Wait(2);
  PassYears(2);
  WaitUntil("the good news", [] { return LastToast().title == Localize("World Saved!"); });

  EXPECT_FALSE(Tower().IsBroken());
  EXPECT_FALSE(Tower().HasAction());
  EXPECT_EQ(Tower().GenerationsToDoom(), 15);
  EXPECT_EQ(Plot(0).Type(), NodeType::Farm);
  EXPECT_GT(ThePlayer().Fame(), fame);
  ASSERT_EQ(Tower().Mates().size(), 1U);
  const Hero& spirit = *Tower().Mates().front();
  EXPECT_TRUE(spirit.HasEquipment(EquipmentType::Chosen));
  EXPECT_EQ(spirit.MateDifficulty(), 6);
  // A cast to a reference throws std::bad_cast on a mismatch, so a spirit asking for something
  // other than a stat bonus fails the test here.
  const auto& asked = dynamic_cast<const StatBonus&>(*spirit.MateRequirement());
  EXPECT_EQ(std::pair(asked.Type(), asked.Value()), std::pair(StatBonusType::Fame, 30000));
}

}  // namespace
}  // namespace bw
