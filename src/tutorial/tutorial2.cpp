/*
 * Plays the second lesson as one main thread with side lessons beside it. The main thread runs
 * from the build location over the farm and the gold goal to the quest, the camera and the player
 * tab, and `_awaited` holds the event it listens for at the moment. The side lessons, on items,
 * milestones and the dilemma, wait for conditions on the hero and can come at any point. HoldHero
 * and the busy flag are each undone in a later step, so a broken chain would leave the hero stuck.
 */
#include "tutorial/tutorial2.h"

#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/combat/combat_event.h"
#include "encounters/town/town_event.h"
#include "engine/ui/canvas.h"
#include "hud/building/build_bar.h"
#include "hud/building/build_button.h"
#include "hud/sidebar/character_view.h"
#include "hud/sidebar/inspection_tab.h"
#include "hud/sidebar/sidebar.h"
#include "loot/callouts/loot_callout_target.h"
#include "loot/equipment.h"
#include "loot/loot_factory.h"
#include "tutorial/goal_panel.h"
#include "tutorial/tutorial_arrow.h"
#include "tutorial/tutorial_quest_discovery.h"
#include "tutorial/tutorial_town.h"
#include "ui_kit/message_box.h"
#include "ui_kit/sliding_panel.h"
#include "world/nodes/node_factory.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kForestGold = 100;
constexpr int kGoldGoal = 1000;
// The mate was born a generation before the hero.
constexpr int kMateExtraYears = 18;
constexpr int kYearsUntilQuest = 2;
// The camera's own way back to the hero must not count as the player's doing.
constexpr float kCameraSettleTime = 2;
constexpr float kPanDistance = 3;

GameManager& Game() { return GameManager::Instance(); }

}  // namespace

void Tutorial2::Initialize() {
  TutorialSequence::Initialize();
  FillForests(StatBonusType::Money, kForestGold);
  Game().SetCurrentGeneration(0);

  // A standing subscription, because moves that end elsewhere than on a build location must not
  // use it up.
  _awaited = ThePlayer().MoveComplete.Subscribe(this, &Tutorial2::OnPlayerMoved);
  // Set again at the start of each fight, so it does not depend on what an earlier fight left
  // behind.
  Combat().SequenceStarted.Subscribe(this, [] { Combat().SetForcePlayerWin(true); });
  WhenHero([] { return ThePlayer().HasEquipment(EquipmentType::Idol); }, [this] { TeachItems(); });
  WatchForMilestone();
  // The end of the visit is hooked only once a new generation has started. A visit to the town
  // without one therefore does not end the tutorial.
  TownVisit().NewGenerationStarted.Once(
      this, [this] { TownVisit().SequenceComplete.Once(this, &Tutorial2::EndTutorial); });
}

void Tutorial2::OnDestroy() {
  // The panel hangs on the HUD canvas and would not go with this object. It is null if the lesson
  // stopped before SetGoldGoal.
  if (_goalPanel) _goalPanel->Object().Destroy();
}

void Tutorial2::OnPlayerMoved() {
  if (ThePlayer().HostNode()->Type() != NodeType::BuildLocation) return;
  _awaited.Cancel();
  Tell("BUILD LOCATIONS", "BUILD LOCATIONS Message", NodeFactory::GetIcon(NodeType::BuildLocation),
       [this] { DemandFarm(); });
}

void Tutorial2::DemandFarm() {
  // Lasts until SetGoldGoal, which runs from the callback of the message about gold.
  HoldHero();
  SetRefusal("NOT YET! Build a farm first!");
  Game().GetBuildBar().GetSlidingPanel().OpenChanged.Subscribe(this, &Tutorial2::OnBuildBarOpenChanged);
  _awaited = Area().NodePlaced.Subscribe(this, &Tutorial2::OnNodePlaced);
}

// Each time, because the bar makes its buttons anew.
void Tutorial2::OnBuildBarOpenChanged(bool open) {
  if (open) Arrow().PointAt(Game().GetBuildBar().BuildButtons().front()->Object());
}

void Tutorial2::OnNodePlaced(const Node* node) {
  if (node->Type() != NodeType::Farm) return;
  // Without this the arrow would return each time the build bar opens.
  Game().GetBuildBar().GetSlidingPanel().OpenChanged.Unsubscribe(this);
  SetRefusal("");
  Arrow().Hide();
  // Told before the goal, since the sum to be saved is the mate's wish.
  IntroduceMate();
  Tell("GOAL: FIND GOLD", "GOAL: FIND GOLD Message", NodeFactory::GetIcon(NodeType::GoldMine),
       [this] { SetGoldGoal(); });

  _awaited.Cancel();
  // A farm placed in year 20 brings the quest in year 22. The year must be set before
  // OnYearChanged can be called.
  _questDiscoveryYear = Game().CurrentYear() + kYearsUntilQuest;
  _awaited = Game().YearChanged.Subscribe(this, &Tutorial2::OnYearChanged);
}

void Tutorial2::IntroduceMate() {
  Hero& mate = GetTown().Mate();
  GetTown().SetMateWish(kGoldGoal);
  // A hero with a lifespan of 60 gets a mate with 78.
  mate.Life().SetLifespan(ThePlayer().Life().Lifespan() + kMateExtraYears);
  Tell("A MATE APPEARED IN TOWN!",
       mate.GetGender() == Gender::Female ? "A MATE APPEARED IN TOWN! Message"
                                          : "A MATE APPEARED IN TOWN! Message Male",
       IconSkin::GetIcon(IconType::Heart));
}

void Tutorial2::SetGoldGoal() {
  FreeHero();
  _goalPanel = &Game().HudCanvas().Add<GoalPanel>("GoalPanel", kGoldGoal);
  _goalPanel->Object().SetSiblingIndex(0);
  WhenHero([] { return ThePlayer().Money() >= kGoldGoal; }, [this] { TeachDilemma(); });
}

void Tutorial2::OnYearChanged(int year) {
  // Compares with less-than, so that a jump past the awaited year still starts the quest.
  if (year < _questDiscoveryYear) return;
  _awaited.Cancel();
  auto& discovery = Object().Add<TutorialQuestDiscovery>();
  // Hooked before the action is handed over, so that its completion cannot be missed.
  discovery.ActionComplete.Once(this, &Tutorial2::TeachPlanning);
  Game().AddAction(discovery);
  // Stays set through the camera and sidebar lessons, until OnPlayerTabClicked clears it.
  Game().SetTutorialBusy(true);
}

void Tutorial2::TeachPlanning() {
  HoldHero();
  SetRefusal(ForThisDevice("Planning Ahead Disallow Message PC", "Planning Ahead Disallow Message Mobile"));
  Hint("PLANNING AHEAD", ForThisDevice("Planning Ahead Message PC", "Planning Ahead Message Mobile"),
       NodeFactory::GetIcon(NodeType::School));
  StartRoutine(WaitForCameraMoved());
}

Routine Tutorial2::WaitForCameraMoved() {
  co_await Seconds(kCameraSettleTime);
  const SceneObject& camera = Camera::Main()->Object();
  // Taken after the settling time, so that only later movement counts.
  const Vec2 start = camera.Position();
  // Measures the distance from the start, not the path travelled: from x = 10, reaching 12 keeps
  // waiting and 13 goes on, while small moves back and forth never add up. The captured locals
  // live in the coroutine's frame, so they remain valid across the wait.
  co_await WaitWhile([&] { return glm::distance(camera.Position(), start) < kPanDistance; });
  TeachPlayerFocus();
}

void Tutorial2::TeachPlayerFocus() {
  Sidebar& sidebar = Game().GetSidebar();
  // The player may have pushed it aside.
  sidebar.GetSlidingPanel().SetOpen(true);
  Arrow().PointAt(sidebar.PlayerTab().Object(), Direction::West);
  const std::string_view advice = ForThisDevice("Player Focus Message PC", "Player Focus Message Mobile");
  // The same advice serves as refusal and hint, since clicking the tab is now the one way on.
  SetRefusal(advice);
  Hint("PLAYER FOCUS", advice);
  sidebar.PlayerTab().Clicked.Once(this, &Tutorial2::OnPlayerTabClicked);
}

void Tutorial2::OnPlayerTabClicked() {
  // Ends the hold that began in TeachPlanning.
  FreeHero();
  Arrow().Hide();
  MessageBox::Close();
  Game().SetTutorialBusy(false);
}

void Tutorial2::TeachDilemma() {
  Tell("IN LOVE", "IN LOVE Message", IconSkin::GetIcon(IconType::Heart));
  Tell("HERO'S DILEMMA", "HERO'S DILEMMA Message", LootFactory::GetIcon(StatBonusType::Lifespan));
}

void Tutorial2::TeachItems() {
  const EquipmentPtr idol = ThePlayer().GetEquipment(EquipmentType::Idol);
  // An idol that is not the first item is taken to be in the second slot.
  const int slot = idol == ThePlayer().Item1() ? 0 : 1;
  Arrow().PointAt(Game().GetSidebar().GetCharacterView().ItemTarget(slot).Object());
  Tell("YOU FOUND AN ITEM!", "YOU FOUND AN ITEM! Message", idol->CalloutIcon(), [this] { Arrow().Hide(); });
}

// The stage begins a moment before its strength arrives.
void Tutorial2::WatchForMilestone() {
  // The strength is copied when the area starts, and both halves must hold. From a strength of 2,
  // a child with 3 is passed over, and so is an older hero who still has 2.
  const auto grownStronger = [strength = ThePlayer().Strength()] {
    return ThePlayer().CurrentLifeStage() != LifeStage::Child && ThePlayer().Strength() != strength;
  };
  WhenHero(grownStronger, [this] {
    Tell("MILESTONES", "MILESTONES Message", LootFactory::GetIcon(StatBonusType::Lifespan));
  });
}

}  // namespace bw
