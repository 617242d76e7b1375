/*
 * Plays the tutorial through a scripted player and checks which lessons it shows, what it refuses
 * and what it hands over to the real game. A Driver runs the game and feeds it input;
 * TutorialPlayer takes the turns on that driver, and a test can stop it at a lesson, known by the
 * title of its message, to press keys of its own. ExpectRealGame checks the handover and must be
 * called while the completion message is still up.
 */
#include "characters/lifespan_tracker.h"
#include "characters/name_factory.h"
#include "characters/player.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "encounters/combat/combat_event.h"
#include "encounters/event_view.h"
#include "encounters/town/mating_game.h"
#include "encounters/town/town_event.h"
#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "hud/sidebar/sidebar.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot.h"
#include "loot/loot_host.h"
#include "loot/loot_producer.h"
#include "loot/stat_bonus.h"
#include "playtest/bot/tutorial_player.h"
#include "support/game_test.h"
#include "tutorial/goal_panel.h"
#include "tutorial/tutorial_arrow.h"
#include "tutorial/tutorial_town.h"
#include "tutorial/tutorial_world.h"
#include "ui_kit/message_box.h"
#include "ui_kit/toaster.h"
#include "world/world.h"

namespace bw {
namespace {

GameManager& Game() { return GameManager::Instance(); }

}  // namespace

// GoogleTest finds this by argument-dependent lookup, which does not look into the unnamed
// namespace; so that one is closed above and opened again below.
void PrintTo(const RunTotals& totals, std::ostream* out) {
  *out << "fame " << totals.TotalFame << ", money " << totals.TotalMoney << ", kills " << totals.TotalKills
       << ", built " << totals.TotalBuilt << ", quests " << totals.TotalQuests;
}

namespace {

// Takes the localization term of a title, not its displayed words. A message of either kind
// counts, but it has to be open.
bool IsShowing(std::string_view titleTerm) {
  return (MessageBox::IsOpenAndBlocking() || MessageBox::IsOpenAndPassive()) &&
         MessageBox::Current().title == Localize(titleTerm);
}

// Draws names for the gender until one matches. True proves that the generator can give this name;
// false only means that 10000 draws missed it.
bool NameSuitsGender(const Character& character) {
  for (int draw = 0; draw < 10000; ++draw) {
    if (NameFactory::GenerateFirstName(character.GetGender()) == character.Name()) return true;
  }
  return false;
}

// In the real game's first turn, with nothing of the tutorial left.
void ExpectRealGame(Driver& driver) {
  EXPECT_TRUE(IsShowing("TUTORIAL COMPLETE!"));
  driver.Settle();
  EXPECT_EQ(&Game().GetWorld(), Game().Parts().gameWorld);
  EXPECT_EQ(Game().CurrentGeneration(), 1);
  // It begins as a new game does, counting nothing of the tutorial's.
  EXPECT_EQ(Game().CurrentYear(), 0);
  EXPECT_EQ(ThePlayer().Life().Age(), 16);
  EXPECT_EQ(Game().Totals(), RunTotals{.TotalMoney = 1000});
  EXPECT_TRUE(SaveLoadManager::SaveFileExists(0));
  EXPECT_FALSE(Scene::Find<TutorialWorld>() || Scene::Find<TutorialArrow>() || Scene::Find<GoalPanel>());
  EXPECT_FALSE(Game().ForcedPlayerTarget() || Game().TutorialBusy() || MessageBox::IsOpenAndPassive());
  EXPECT_FALSE(Game().GetEventView().GetEvent<CombatEvent>().ForcePlayerWin());
  EXPECT_FALSE(Game().GetEventView().GetEvent<TownEvent>().GetMatingGame().BlockMoney());
  EXPECT_TRUE(kCanvasRect.Contains(CanvasPosition(ThePlayer().Object())));
  EXPECT_EQ(driver.Problems(), std::vector<std::string>{});
}

class TutorialTest : public AppTest {
 protected:
  void SetUp() override { StartTutorial(); }

  // Stops with the message still up, before the player answers it, and fails if the tutorial ends
  // first. The failed assertion leaves only this method; the test itself goes on.
  void PlayUntil(std::string_view titleTerm) {
    while (player.AwaitTurn() && !IsShowing(titleTerm)) player.Act();
    ASSERT_TRUE(IsShowing(titleTerm));
  }

  // A refusal shows in two ways: the toaster comes to display the hint, and the year stays as it
  // was before the key.
  void ExpectRefused(Key key, std::string_view term) {
    const int year = Game().CurrentYear();
    Press(key);
    WaitUntil(term, [&] { return Game().GetToaster().Current().description == Localize(term); });
    EXPECT_EQ(Game().CurrentYear(), year);
  }

  TutorialPlayer player{*this};
};

TEST(TutorialPlayTest, EveryLessonComesOnceOnEitherKindOfDevice) {
  for (const bool mobile : {false, true}) {
    Driver driver({.seed = mobile ? 2U : 1U, .mobile = mobile});
    driver.StartTutorial();
    std::vector<std::string> titles;
    MessageBox::Closed.Subscribe(&driver, [&] { titles.push_back(MessageBox::Current().title); });
    TutorialPlayer player(driver);
    while (player.AwaitTurn()) {
      // Slot 0 has to stay empty until the tutorial is over; ExpectRealGame looks for its file
      // afterwards.
      ASSERT_FALSE(SaveLoadManager::SaveFileExists(0));
      player.Act();
    }
    for (const char* term : {"My Child,",
                             "MOVEMENT",
                             "LIFE & DEATH",
                             "GAME GOAL",
                             "YOU EARNED FAME!",
                             "ENEMIES",
                             mobile ? "Inspection Title Mobile" : "Inspection Title PC",
                             "COMBAT",
                             "COMBAT RULES",
                             "VICTORY!",
                             "FINDING A MATE",
                             "PARENTING BOARD",
                             "BUILD LOCATIONS",
                             "A MATE APPEARED IN TOWN!",
                             "GOAL: FIND GOLD",
                             "Quests",
                             "PLANNING AHEAD",
                             "PLAYER FOCUS",
                             "YOU FOUND AN ITEM!",
                             "MILESTONES",
                             "IN LOVE",
                             "HERO'S DILEMMA"}) {
      // A lesson left out gives 0 and one shown again gives 2; either fails. Titles that are not
      // listed go unchecked.
      EXPECT_EQ(std::ranges::count(titles, Localize(term)), 1) << term;
    }
    ExpectRealGame(driver);
  }
}

// The hero carries the tutorial's gold into the real game, also the tribute that is on its way when the last
// town visit closes; and the slot holds the game as it was seen, even when the player leaves for the menu
// straight away: the gold, the town's loot and the run totals.
TEST_F(TutorialTest, TheRealGameIsSavedWithAllTheGoldTheTutorialGave) {
  int tutorialGold = 0;
  // Reckoned anew after each town visit, so the last one decides. With 300 in hand and a money
  // bonus of 50 still on the hero's node it comes to 350.
  Game().GetEventView().GetEvent<TownEvent>().SequenceComplete.Subscribe(this, [&] {
    tutorialGold = ThePlayer().Money();
    for (const LootHost* host : ThePlayer().HostNode()->LootHosts()) {
      const auto* bonus = dynamic_cast<const StatBonus*>(host->GetLoot().get());
      if (bonus && bonus->Type() == StatBonusType::Money) tutorialGold += bonus->Value();
    }
  });
  // Loot is kept as text, so that two snapshots compare by value although the loaded game has
  // objects of its own.
  const auto seen = [] {
    const Town& town = *ThePlayer().HomeTown();
    std::vector<std::string> loot{town.Producer()->GetLoot() ? town.Producer()->GetLoot()->ToString() : "",
                                  std::to_string(town.Producer()->YearsUntilSpawn())};
    for (const LootHost* host : town.LootHosts()) loot.push_back(host->GetLoot()->ToString());
    return std::tuple(ThePlayer().Name(), ThePlayer().Money(), loot, Game().Totals());
  };
  player.Play();
  ExpectRealGame(*this);
  WaitUntil("the loot on its way to the hero",
            [] { return Game().HudCalloutHost().Object().GetAllInChildren<Callout>().empty(); });
  // With 350 from the tutorial and the run's own 1000, the hero must have 1350.
  EXPECT_EQ(ThePlayer().Money(), tutorialGold + Game().Totals().TotalMoney);
  const auto before = seen();

  Click("icons/pause");
  Click("Exit To Menu");
  Click("Tap to Start");
  Click("Play 0");
  WaitUntil("the game scene", GameManager::Exists);
  Settle();
  EXPECT_EQ(seen(), before);
}

// Each round plays one chance to skip further than the last; every other one is on a phone.
TEST(TutorialPlayTest, SkippingStartsAFreshGameWheneverTheHeroMayMove) {
  for (int chancesToPass = 0;; ++chancesToPass) {
    SCOPED_TRACE(chancesToPass);
    Driver driver({.mobile = chancesToPass % 2 == 1});
    driver.StartTutorial();
    TutorialPlayer player(driver);
    // The count goes down only while a move is awaited, as && skips it otherwise. With
    // chancesToPass 2, left is 2 and 1 at the first two chances, which are played, and 0 at the
    // third, where the loop stops.
    for (int left = chancesToPass; player.AwaitTurn() && !(Game().WaitingForPlayerMove() && left-- == 0);)
      player.Act();
    // The tutorial was over before the count ran out, so every chance has been tried. This is the
    // loop's only way to end well.
    if (!GameControl::Instance().Tutorial) break;

    driver.Click("Skip Tutorial");
    ExpectRealGame(driver);
    // A skip keeps none of the gold gathered so far, unlike a tutorial played to its end.
    EXPECT_EQ(ThePlayer().Money(), 1000);
    EXPECT_EQ(ThePlayer().Fame(), 0);
    EXPECT_EQ(ThePlayer().Strength(), 5);
    EXPECT_EQ(ThePlayer().Life().RemainingLife(), 70);
    EXPECT_EQ(ThePlayer().GetEquipment(), Character::Slots{});
    EXPECT_TRUE(NameSuitsGender(ThePlayer()));
  }
}

TEST_F(TutorialTest, WhatALessonDoesNotAllowIsRefusedWithAHint) {
  // Too early for a skip: the tutorial has to go on to its lesson on movement all the same.
  Scene::Find<TutorialWorld>()->OnSkipClicked();
  PlayUntil("MOVEMENT");
  ExpectRefused(Key::Down, "Move to the space on your right.");

  PlayUntil("Inspection Title PC");
  Game().GetSidebar().SetTargetNode(ThePlayer().HostNode());
  ExpectRefused(Key::Right, "Inspection Disallow Message PC");

  PlayUntil("COMBAT RULES");
  Answer();
  player.AwaitTurn();
  EXPECT_FALSE(FindReachable("Skip Tutorial"));
  ExpectRefused(Key::Escape, "Can't exit during the tutorial.");
  EXPECT_TRUE(Game().GetEventView().Active());

  PlayUntil("BUILD LOCATIONS");
  Settle();
  ExpectRefused(Key::Space, "NOT YET! Build a farm first!");

  PlayUntil("PLANNING AHEAD");
  Wait(4);
  // Dragging 200 to the left is not yet enough for this lesson: Space stays refused and the
  // message stays up.
  Drag({0, 100}, {-200, 100});
  ExpectRefused(Key::Space, "Planning Ahead Disallow Message PC");
  EXPECT_TRUE(IsShowing("PLANNING AHEAD"));
}

TEST_F(TutorialTest, NoMoveIsTakenBeforeTheRealGamesFirstTurn) {
  PlayUntil("MOVEMENT");
  Click("Skip Tutorial");
  const int year = Game().CurrentYear();
  Answer();
  // The keys must fall into the time while the real game is being set up, or the test would prove
  // nothing.
  ASSERT_EQ(Game().State(), GameState::Initializing);
  for (const Key key : {Key::Space, Key::Left, Key::Right}) Press(key);
  Settle();
  EXPECT_EQ(Game().CurrentYear(), year);
}

TEST_F(TutorialTest, TheWindowsAndThePauseMenuWorkDuringALesson) {
  for (const char* lesson : {"MOVEMENT", "YOU FOUND AN ITEM!"}) {
    PlayUntil(lesson);
    Settle();
    for (const Key key : {Key::Q, Key::B, Key::Escape}) {
      for (const bool opening : {true, false}) {
        Press(key);
        // The same key opens and then closes the window, and no move is awaited while it is open.
        Wait(1);
        EXPECT_EQ(Game().WaitingForPlayerMove(), !opening) << lesson;
      }
    }
  }
}

TEST_F(TutorialTest, AMateWhoDiesWaitingLeavesAnotherToMarry) {
  PlayUntil("GOAL: FIND GOLD");
  // With its lifespan cut to 1 this mate does not last until the wedding, and the tutorial must
  // still reach its end.
  ThePlayer().HostWorldArea()->FindNode<TutorialTown>()->Mate().Life().SetLifespan(1);
  player.Play();
  ExpectRealGame(*this);
}

TEST_F(TutorialTest, ADeathInTheTutorialEndsOnTheGameOverScreen) {
  PlayUntil("GOAL: FIND GOLD");
  Settle();
  // Leaves one year: at age 20 the lifespan becomes 21, so the turn that Space passes is the last.
  ThePlayer().Life().SetLifespan(ThePlayer().Life().Age() + 1);
  Press(Key::Space);
  WaitUntil("the game-over screen", [] { return FindReachable("Share") != nullptr; });
}

}  // namespace
}  // namespace bw
