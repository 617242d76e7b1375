/*
 * Plays single turns of a running game through clicks, keys and direct calls, and checks what one
 * turn brings about: the year, the save, sounds, fog, music, and the order of actions. Tests that
 * watch a course of events subscribe first, then act, then let the game settle, and compare the
 * list that their handler filled. Errand gives the action queue an entry whose end a test can hold
 * back. Apart from the new game test, which uses GameTest, they run on QuietGameTest.
 */
#include "characters/character_factory.h"
#include "core/game_control.h"
#include "core/quiet_game_test.h"
#include "core/saves/save_load_manager.h"
#include "encounters/event_view.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "loot/loot_factory.h"
#include "menus/pause_menu.h"
#include "places/towns/town.h"
#include "quests/window/quests_window.h"
#include "ui_kit/message_box.h"
#include "ui_kit/sliding_panel.h"
#include "world/border/border_path.h"
#include "world/fog/clouds.h"

namespace bw {
namespace {

// With instant set, the action completes inside DoAction and the queue moves straight on.
// Otherwise it stays the current action until the test calls ReportActionComplete itself, and
// whatever was added after it has to wait.
class Errand : public Component, public IActionable {
 public:
  explicit Errand(bool instant = true) : _instant(instant) {}

  bool HasAction() override { return true; }
  void DoAction() override {
    ++Runs;
    if (_instant) ReportActionComplete();
  }

  int Runs = 0;

 private:
  bool _instant;
};

using TurnTest = QuietGameTest;

TEST_F(GameTest, ANewGameBeginsAtHomeWithAThousandGold) {
  const GameManager& game = GameManager::Instance();
  EXPECT_EQ(game.CurrentYear(), 0);
  EXPECT_EQ(game.CurrentGeneration(), 1);
  EXPECT_EQ(ThePlayer().HostNode(), ThePlayer().HomeTown());
  EXPECT_EQ(ThePlayer().HomeTown()->Owner(), &ThePlayer());
  EXPECT_EQ(ThePlayer().HomeTown()->Characters().size(), 1);
  EXPECT_GE(game.Totals().TotalMoney, 1000);
  EXPECT_EQ(game.Totals().TotalMoney, ThePlayer().Money());
  EXPECT_EQ(game.Music().Source().Clip(), "music/forest");
}

TEST_F(TurnTest, AMoveTakesOneYearAndIsSaved) {
  std::vector<int> years;
  // The handler keeps a reference to the local list, and it must be in place before the click, or
  // the year's only notice would be missed.
  Game().YearChanged.Subscribe(this, [&](int year) { years.push_back(year); });
  Node& east = Beside(Direction::East);
  Click(east);
  Settle();
  EXPECT_EQ(ThePlayer().HostNode(), &east);
  EXPECT_EQ(years, std::vector{1});
  // Save slot 0 is read back from storage, so this shows that the turn was written and not merely
  // counted in memory.
  EXPECT_EQ(SaveLoadManager::LoadGameSaveInfo(0).TotalYears, 1);
}

TEST_F(TurnTest, AStepIsHeardAtThePlayersVolume) {
  Settings::SetFloat("Sfx Volume", 0.25F);
  std::vector<float> steps;
  Audio::Played.Subscribe(this, [&](std::string_view clip, float volume, float /*pitch*/) {
    // Other clips may sound during the same turn, so only those under the footstep prefix are
    // kept. The single entry expected below means one step sound for one move, at the volume of
    // the setting.
    if (clip.starts_with("sounds/foot_steps")) steps.push_back(volume);
  });
  Press(Key::Right);
  Settle();
  EXPECT_EQ(steps, std::vector{0.25F});
}

TEST_F(TurnTest, AMessageHoldsBackMovesKeysAndActionsUntilItIsAnswered) {
  auto& errand = Scene::Root().Add<Errand>();
  MessageBox::Show({.title = "Wait"});
  Game().AddAction(errand);
  // Each of these keys does something when no message is open: Right moves, the others open
  // windows. None may get through, and neither may the node click that bypasses the input.
  for (const Key key : {Key::Right, Key::Q, Key::B, Key::Escape}) Press(key);
  Game().OnNodeClicked(&Beside(Direction::East));
  EXPECT_EQ(Game().State(), GameState::WaitingForPlayer);
  EXPECT_FALSE(Game().GetQuestsWindow().GetSlidingPanel().Open());
  EXPECT_FALSE(Game().GetPauseMenu().Open());
  EXPECT_EQ(errand.Runs, 0);

  Answer();
  // The errand was queued while the message was open and has to survive the wait: it runs once the
  // answer is given and frames have passed, without being added again.
  Frames();
  EXPECT_EQ(errand.Runs, 1);
  EXPECT_EQ(Game().CurrentYear(), 0);
  StayAYear();
  EXPECT_EQ(Game().CurrentYear(), 1);
}

TEST_F(TurnTest, AFighterThatDiesWhileItWaitsHoldsNothingUp) {
  auto& errand = Scene::Root().Add<Errand>(/*instant=*/false);
  // The errand must not finish by itself, since the troll has to die while it is still queued
  // behind it.
  Character& troll = CharacterFactory::CreateFodder(CharacterType::Troll, 1);
  Area().AddCharacter(troll, Beside(Direction::East).WorldAreaCoords(), /*moveCharacter=*/true);
  Game().AddAction(errand);
  Game().AddAction(troll);
  // Taking away exactly the life that remains leaves zero, which kills the troll without any
  // fight.
  troll.AdjustStat(StatBonusType::Lifespan, -troll.Life().RemainingLife());
  ASSERT_TRUE(troll.Dead());

  // The queue now reaches the dead troll. It has to be passed over: no encounter opens and the
  // game waits for the next move.
  errand.ReportActionComplete();
  EXPECT_FALSE(Game().GetEventView().Active());
  EXPECT_TRUE(Game().WaitingForPlayerMove());
  StayAYear();
  EXPECT_EQ(Game().CurrentYear(), 1);
}

// The cell that the hero is carried to lies in the next area, not in the one being left.
TEST_F(TurnTest, APassageOpensTheFogWhereItLeads) {
  WorldArea& here = Area();
  BorderPath& path = *here.FindNode<BorderPath>();
  Node& destination = *path.Destination();
  const Coords cell = destination.WorldAreaCoords();
  // The same cell must be closed in the old area at the start, or the last check would say nothing
  // about which area's fog was opened.
  ASSERT_FALSE(here.GetClouds().IsOpen(cell));
  // Teleport only places the hero on the path; the year spent there is what carries him across.
  Teleport(path);
  StayAYear();
  ASSERT_EQ(ThePlayer().HostNode(), &destination);
  EXPECT_TRUE(destination.HostWorldArea()->GetClouds().IsOpen(cell));
  EXPECT_FALSE(here.GetClouds().IsOpen(cell));
}

TEST_F(TurnTest, AfterAMoveThoseMetActFirstThenTheHeroThenThePlace) {
  const Coords east = Beside(Direction::East).WorldAreaCoords();
  const Node& sand = Area().PlaceNode(NodeType::Sand, east, /*initialize=*/true);
  Character& storm = CharacterFactory::CreateThunderstorm();
  Area().AddCharacter(storm, east, /*moveCharacter=*/true);
  // The pickaxe gives the sand a dig, the map the hero a look round.
  ThePlayer().SetItem1(LootFactory::Create(EquipmentType::Pickaxe));
  ThePlayer().SetItem2(LootFactory::Create(EquipmentType::Map1));
  // The names in the order in which their actions should start. The list serves both as the filter
  // for the log and as the expected result.
  const std::vector<std::string> order{storm.ToString(), ThePlayer().ToString(), sand.ToString()};
  std::vector<std::string> started;
  Log::Written.Subscribe(this, [&](LogLevel /*level*/, const std::string& line) {
    constexpr std::string_view kStarted = "Action Started: ";
    if (!line.starts_with(kStarted)) return;
    const std::string name = line.substr(kStarted.size());
    // Actions of anyone else are dropped, so only the order of these three counts. A second start
    // of one of them would still be recorded and fail the comparison.
    if (std::ranges::count(order, name) > 0) started.push_back(name);
  });
  Press(Key::Right);
  Settle();
  EXPECT_EQ(started, order);
}

TEST_F(TurnTest, WindowsOpenAndCloseByKeyAndStopTheHero) {
  for (const Key key : {Key::Q, Key::B, Key::Escape}) {
    Press(key);
    // The first press opens the window and the second press of the same key closes it, so a key
    // that failed to close its window would spoil the next round.
    EXPECT_FALSE(Game().WaitingForPlayerMove());
    Wait(0.5F);
    Press(key);
    Settle();
  }
  EXPECT_EQ(Game().CurrentYear(), 0);
}

TEST_F(TurnTest, OnlyTheForcedTargetIsAccepted) {
  Game().SetForcedPlayerTarget(&Beside(Direction::East));
  // Staying is not the forced target, so the turn is refused and the year remains 0. The step east
  // is accepted and clears the target.
  StayAYear();
  EXPECT_EQ(Game().CurrentYear(), 0);
  Press(Key::Right);
  Settle();
  EXPECT_EQ(Game().CurrentYear(), 1);
  EXPECT_EQ(Game().ForcedPlayerTarget(), nullptr);
}

TEST_F(TurnTest, AHandOverTakesSixteenYearsInOneStep) {
  std::vector<int> years;
  Game().YearChanged.Subscribe(this, [&](int year) { years.push_back(year); });
  Game().AdvanceGeneration();
  Settle();
  // Subscribers hear of the hand-over once, with year 16, and not sixteen times.
  EXPECT_EQ(years, std::vector{16});
  EXPECT_EQ(Game().CurrentGeneration(), 2);
}

TEST_F(TurnTest, TheHeartBeatsForTheLastTenYearsAndDeathEndsTheGame) {
  LifespanTracker& life = ThePlayer().Life();
  // Eleven years are left, one more than the heartbeat needs. After the year that is spent next,
  // ten remain and the music must have changed.
  life.SetLifespan(life.Age() + 11);
  EXPECT_EQ(Game().Music().Source().Clip(), "music/forest");
  StayAYear();
  Wait(1);
  EXPECT_EQ(Game().Music().Source().Clip(), "music/heart_beat");

  // One year is left, and the key press spends it.
  life.SetLifespan(life.Age() + 1);
  Press(Key::Space);
  WaitUntil("the end", [] { return Game().State() == GameState::GameOver; });
  EXPECT_LT(SaveLoadManager::LoadGameSaveInfo(0).RemainingLife, 1);
  Wait(3.5F);
  // The game still exists after the pause, with two years counted: the one that started the
  // heartbeat and the last one. The menu follows only then.
  EXPECT_EQ(Game().CurrentYear(), 2);
  WaitUntil("the menu", [] { return Scene::Index() == kMenuScene; }, 1);
}

}  // namespace
}  // namespace bw
