/*
 * Stages whole fights in a running game and checks what they leave behind: life, fame, money,
 * items, places, camera and callouts. CombatTest builds a troll with chosen numbers through Meet,
 * starts the fight by click or key, and waits either for the view to close or for the map to
 * settle. RivalInTownTest instead reloads one saved game for each try and lets the hero run into a
 * rival, counting rolls to see which key press began the fight.
 */
#include "characters/character_factory.h"
#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/camera/camera_controller.h"
#include "core/game_manager.h"
#include "encounters/combat/combat_event.h"
#include "encounters/event_view.h"
#include "encounters/town/town_event.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "places/town_fixture.h"
#include "playtest/encounter_staging.h"
#include "support/game_test.h"
#include "world/nodes/node.h"

namespace bw {
namespace {

class CombatTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    _field = ThePlayer().HostNode();
    _heroLife = ThePlayer().Life().RemainingLife();
    // The fame is fixed so that later checks can name exact totals, such as 425 after a win worth
    // 300 or 112 after a flight that costs 13.
    ThePlayer().SetFame(125);
  }

  // Makes a new troll on each call and points _enemy at it. Strength, life and item are set after
  // Initialize, so the test's numbers are the last ones written before the fight is staged. Other
  // values, such as armor or damage, may still be changed after Meet, as long as the fight has not
  // been started.
  CombatEvent& Meet(int heroStrength, int enemyStrength, int enemyLife = 100,
                    EquipmentPtr enemyItem = nullptr) {
    ThePlayer().SetStrength(heroStrength);
    _enemy = &CharacterFactory::CreateFodder(CharacterType::Troll, 0);
    _enemy->Initialize();
    _enemy->SetStrength(enemyStrength);
    _enemy->Life().SetLifespan(enemyLife);
    _enemy->SetItem1(std::move(enemyItem));
    return StageFight(*this, *_enemy);
  }

  // Both fighters are back on the map, each on the middle of its node, and play goes on.
  void ExpectBackOnTheMap() {
    Settle();
    // The cast gives both entries of the list one type, which the loop needs. A dead fighter is
    // still checked for its parent and scale, but not for its place.
    for (const Character* fighter : {static_cast<Character*>(&ThePlayer()), _enemy}) {
      EXPECT_EQ(fighter->Object().GetInParents<EventView>(), nullptr);
      EXPECT_EQ(fighter->Object().Scale(), Vec2(1));
      if (!fighter->Dead()) EXPECT_EQ(fighter->Position(), fighter->HostNode()->Object().Position());
    }
    EXPECT_FALSE(Camera::Main()->Effects().blur);
  }

  // Where the hero stood before the fight. Comparing it with a fighter's node afterwards tells who
  // had to leave.
  Node* _field = nullptr;
  Character* _enemy = nullptr;
  int _heroLife = 0;
};

TEST_F(CombatTest, AKillEarnsFameAndIsCounted) {
  CombatEvent& fight = Meet(12, 30, 5);
  // The hero is the weaker one, at 12 against 30, so the win has to be forced. The flag holds for
  // one fight only, as the last check shows.
  fight.SetForcePlayerWin(true);
  Click("Attack");
  ExpectBackOnTheMap();
  EXPECT_TRUE(_enemy->Dead());
  // An enemy of strength 30 is worth 300 fame, added to the 125 from SetUp.
  EXPECT_EQ(ThePlayer().Fame(), 425);
  EXPECT_EQ(ThePlayer().HostNode(), _field);
  EXPECT_EQ(GameManager::Instance().Totals().TotalKills, 1);
  EXPECT_FALSE(fight.ForcePlayerWin());
}

TEST_F(CombatTest, ACriticalHitAddsToTheDamageThatArmorLessensAndTheLoserRetreats) {
  // A lead of 77 is above the 50 that makes a hit critical without any chance involved.
  Meet(80, 3).SetForcePlayerWin(true);
  _enemy->SetArmor(2);
  Press(Key::Enter);
  ExpectBackOnTheMap();
  EXPECT_EQ(_enemy->Life().RemainingLife(), 100 - (ThePlayer().Damage() + kCriticalDamage - 2));
  EXPECT_NE(_enemy->HostNode(), _field);
}

TEST_F(CombatTest, ADrawHarmsNobodyAndSendsBothAway) {
  // With no strength on either side both roll 0, which makes a draw without forcing anything.
  Meet(0, 0);
  Click("Enemy");
  // Life and fame are read as soon as the view closes, before ExpectBackOnTheMap lets the game
  // settle.
  WaitUntil("the fight ends", [] { return !GameManager::Instance().GetEventView().Active(); });
  EXPECT_EQ(ThePlayer().Life().RemainingLife(), _heroLife);
  EXPECT_EQ(ThePlayer().Fame(), 125);
  ExpectBackOnTheMap();
  EXPECT_NE(ThePlayer().HostNode(), _field);
  EXPECT_NE(_enemy->HostNode(), _field);
}

// Neither fighter has strength of its own, so that without the rows of their things each fight would be a
// draw.
TEST_F(CombatTest, TheRowsOfEachFightersThingsJoinItsTotals) {
  using enum EquipmentType;
  ThePlayer().SetItem1(LootFactory::Create(Holysword));  // strength 8-14, damage 3
  ThePlayer().SetArmor(0);
  Meet(0, 0);
  _enemy->SetArmor(0);
  Click("Attack");
  ExpectBackOnTheMap();
  // The sword's row of 3 is added on top of the hero's own damage. Its strength of at most 14
  // cannot reach the lead of 50 for a critical hit, so none is counted.
  EXPECT_EQ(_enemy->Life().RemainingLife(), 100 - (ThePlayer().Damage() + 3));

  ThePlayer().SetItem1(LootFactory::Create(Shield2));  // armor 2-3
  Meet(0, 0, 100, LootFactory::Create(Kukri));         // strength 2-5
  _enemy->SetDamage(10);
  Click("Attack");
  ExpectBackOnTheMap();
  const int wound = _heroLife - ThePlayer().Life().RemainingLife();
  // The enemy's 10 damage is lessened by the shield's roll of 2 or 3, which leaves 8 or 7.
  EXPECT_TRUE(wound == 7 || wound == 8) << wound;
}

TEST_F(CombatTest, AWinningEnemyWoundsAndRobsTheHero) {
  Meet(0, 100000);
  _enemy->SetTrait1(LootFactory::Create(EquipmentType::Thief1));
  _enemy->SetTrait2(LootFactory::Create(EquipmentType::Vampire));
  // Loot and drain are worked out before the fight, because the theft changes the money they are
  // derived from.
  const int stolen = StolenMoney(ThePlayer().Money(), _enemy->Abilities().StealPercent);
  const int drained = _enemy->Abilities().LifeStealValue;
  const int money = ThePlayer().Money();
  // The product is zero if either part is. Without this check the comparisons below could pass
  // although nothing was stolen or drained.
  ASSERT_GT(stolen * drained, 0);

  Click("Attack");
  WaitUntil("the fight ends", [] { return !GameManager::Instance().GetEventView().Active(); });
  EXPECT_EQ(ThePlayer().Life().RemainingLife(), _heroLife - _enemy->Damage() - drained);
  EXPECT_EQ(_enemy->Life().RemainingLife(), 100 + drained);
  EXPECT_EQ(ThePlayer().Money(), money - stolen);
  EXPECT_EQ(_enemy->Money(), stolen);
  EXPECT_TRUE(GameManager::Instance().HudCalloutHost().Object().Children().empty());
}

TEST_F(CombatTest, AStolenItemChangesHandsEitherWay) {
  // Two of them never fail.
  const auto makeRaider = [](Character& fighter) {
    fighter.SetTrait1(LootFactory::Create(EquipmentType::Raider2));
    fighter.SetTrait2(LootFactory::Create(EquipmentType::Raider2));
  };
  // The test keeps its own pointer to the sword, so the checks can tell that this very item
  // changed hands and not another of the same type.
  const EquipmentPtr sword = LootFactory::Create(EquipmentType::Sword1);
  ThePlayer().SetItem2(sword);
  Meet(0, 100000);
  makeRaider(*_enemy);
  Click("Attack");
  ExpectBackOnTheMap();
  EXPECT_EQ(_enemy->Item1(), sword);
  EXPECT_FALSE(ThePlayer().HasLoot(sword));

  makeRaider(ThePlayer());
  ThePlayer().SetStrength(100);
  _enemy->SetStrength(0);
  // StageFight is called directly because Meet would create a new troll, and this one carries the
  // stolen sword.
  StageFight(*this, *_enemy).SetForcePlayerWin(true);
  Click("Attack");
  ExpectBackOnTheMap();
  EXPECT_EQ(ThePlayer().Item1(), sword);
  EXPECT_FALSE(_enemy->HasLoot(sword));
}

TEST_F(CombatTest, FleeingCostsFameUnlessItIsForbidden) {
  CombatEvent& fight = Meet(5, 5);
  int clicks = 0;
  fight.ExitSignClicked.Subscribe(this, [&] { ++clicks; });
  fight.SetPlayerCanFlee(false);
  Click("ExitSign");
  // The sign still reports the click when flight is forbidden, but the fight stays open and takes
  // input.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(fight.Interactable());

  fight.SetPlayerCanFlee(true);
  Press(Key::Escape);
  WaitUntil("the fight ends", [] { return !GameManager::Instance().GetEventView().Active(); });
  EXPECT_EQ(ThePlayer().Fame(), 112);
  ExpectBackOnTheMap();
  // The one who flees has to leave the field, while the enemy keeps its ground.
  EXPECT_NE(ThePlayer().HostNode(), _field);
  EXPECT_EQ(_enemy->HostNode(), _field);
}

TEST_F(CombatTest, ClosingByForceInMidFightLeavesNothingBehind) {
  const float zoom = GameManager::Instance().GetCameraController().TargetSize();
  Meet(50, 1).SetForcePlayerWin(true);
  Click("Attack");
  const SceneObject& callouts = GameManager::Instance().HudCalloutHost().Object();
  // The first callout marks the moment when the fight is under way but not finished, which is when
  // the view has to be closed.
  WaitUntil("the blow lands", [&] { return !callouts.Children().empty(); });
  GameManager::Instance().GetEventView().ForceClose();
  // The second call finds the view already closed and must do no harm.
  GameManager::Instance().GetEventView().ForceClose();
  ExpectBackOnTheMap();
  // Gives anything the broken-off fight left running the time to show itself as a new callout or a
  // changed zoom.
  Wait(3);
  EXPECT_TRUE(callouts.Children().empty());
  EXPECT_EQ(GameManager::Instance().GetCameraController().TargetSize(), zoom);
}

TEST_F(CombatTest, AHeroWhoFallsEndsTheGame) {
  Meet(0, 100000);
  _enemy->SetDamage(500);
  Click("Attack");
  // The fight does not return to the map here. The game manager itself goes away when the menu
  // takes over, so nothing of the game may be touched after this.
  WaitUntil("the menu", [] { return !GameManager::Exists(); });
}

// A rival stands in the town, and the hero waits on the plot to its west.
class RivalInTownTest : public TownFixture {
 protected:
  void SetUp() override {
    TownFixture::SetUp();
    Hero& rival = CharacterFactory::CreateHero(CharacterType::All, /*randomize=*/true);
    TheTown().AddCharacter(rival, /*moveCharacter=*/true, /*initialize=*/true);
    Teleport(Plot(0));
    Settle();
    // Saved after the hero has settled on the plot, so that each Restart begins with him one step
    // west of the rival.
    _game = SaveLoadManager::SaveToBytes(Game());
  }

  static EventView& View() { return Game().GetEventView(); }
  static CombatEvent& Fight() { return View().GetEvent<CombatEvent>(); }
  static bool FightOpen() { return View().GetCurrentSequence() == &Fight() && Fight().Interactable(); }

  // From the saved game, each time, so that every try meets the same rival.
  void Restart() {
    // A failed assertion leaves only this method, not the test that called it.
    ASSERT_TRUE(TryLoad(_game));
    Settle();
    _rolls = 0;
    // Fight() is looked up again after the load, and the counter is attached to the event it finds
    // then.
    Fight().RollStarted.Subscribe(this, [this] { ++_rolls; });
  }

  std::string _game;
  int _rolls = 0;
};

// The rival fights the hero who steps into the town. An Enter pressed on the way, or held through the
// opening with the keyboard repeating it, was meant for the map: the fight waits for a press of its own.
TEST_F(RivalInTownTest, TheFightThatMeetsTheHeroWaitsForAnEnterOfItsOwn) {
  struct Case {
    const char* name;
    std::function<void()> enterOnTheWay;
  };
  // Down and up are fed with no frame run between them here, so the press falls at exactly the
  // moment the case chooses.
  const auto press = [] {
    Input::FeedKey(Key::Enter, true);
    Input::FeedKey(Key::Enter, false);
  };
  const Case cases[] = {
      {"with the step", [&] { press(); }},
      {"as the fight slides in",
       [&] {
         WaitUntil("the fight", [] { return View().Active(); });
         press();
       }},
      {"just before it opens",
       [&] {
         WaitUntil("the fight", [] { return View().Active(); });
         // The view is already active but the fight does not take input yet, which makes this the
         // latest of the early presses.
         Wait(0.45F);
         press();
       }},
      {"held through the opening",
       [&] {
         Input::FeedKey(Key::Enter, true);
         WaitUntil("the fight to open", [] {
           // Feeding the key again each time the condition is tested imitates a keyboard that
           // repeats a held key.
           Input::FeedKey(Key::Enter, true);
           return FightOpen();
         });
         Wait(0.5F);
         Input::FeedKey(Key::Enter, false);
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Restart();
    Input::FeedKey(Key::Right, true);
    Input::FeedKey(Key::Right, false);
    each.enterOnTheWay();
    WaitUntil("the fight to open", FightOpen);
    // A press that was merely put off would start the fight during this pause, and the counter
    // would show it.
    Wait(0.5F);
    EXPECT_TRUE(FightOpen());
    EXPECT_EQ(_rolls, 0);

    Press(Key::Enter);
    EXPECT_EQ(_rolls, 1);
  }
}

// Entering is not moving: the rival has no turn, and the town's own scene opens.
TEST_F(RivalInTownTest, EnterOnTheRivalsTownOpensTheVisitAndNoFight) {
  Restart();
  // Teleport puts the hero beside the rival without a move, so the rival gets no turn to attack.
  Teleport(TheTown());
  Settle();
  ASSERT_EQ(ThePlayer().HostNode(), &TheTown());
  ASSERT_GT(TheTown().Characters().size(), 1U);

  Press(Key::Enter);
  TownEvent& visit = View().GetEvent<TownEvent>();
  WaitUntil("the visit to open", [&] { return visit.Interactable(); });
  Wait(0.5F);
  EXPECT_EQ(View().GetCurrentSequence(), &visit);
  EXPECT_EQ(_rolls, 0);
}

}  // namespace
}  // namespace bw
