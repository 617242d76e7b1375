/*
 * Plays the first lesson as a chain of steps. Each step sets what the hero may do, where the arrow
 * points and what is said, then hooks the next step to an event, a condition on the hero or the
 * callback of a message. Since each step registers its successor, a step that fails to do so stops
 * the lesson. The refusal text stays until another step replaces it, so it has to be kept in line
 * with what is allowed.
 */
#include "tutorial/tutorial1.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/combat/combat_event.h"
#include "encounters/town/mating_game.h"
#include "encounters/town/town_event.h"
#include "engine/base/time.h"
#include "hud/action_bar.h"
#include "hud/fame_panel.h"
#include "hud/sidebar/sidebar.h"
#include "loot/callouts/loot_callout_target.h"
#include "loot/loot_factory.h"
#include "loot/loot_producer.h"
#include "tutorial/tutorial_arrow.h"
#include "tutorial/tutorial_town.h"
#include "ui_kit/icon_skin.h"
#include "world/nodes/node_factory.h"

namespace bw {
namespace {

constexpr int kForestFame = 100;
// One more than the troll's.
constexpr int kHeroStrength = 6;
constexpr int kMateWish = 300;

Sidebar& TheSidebar() { return GameManager::Instance().GetSidebar(); }

}  // namespace

void Tutorial1::Initialize() {
  TutorialSequence::Initialize();
  ThePlayer().SetFacingLeft(false);
  ThePlayer().SetStrength(kHeroStrength);
  // This and the next call lay out what later steps wait for: AwaitFame needs the fame of a
  // forest, LeadIntoTown the money of the town's tribute.
  FillForests(StatBonusType::Fame, kForestFame);
  GetTown().Producer()->SpawnLoot();
  GetTown().SetMateWish(kMateWish);
  // The child's purse is part of the next lesson.
  TownVisit().GetMatingGame().SetBlockMoney(true);
  // These two stay subscribed for the whole lesson, while most steps hook on with Once.
  Combat().ExitSignClicked.Subscribe(this, &Tutorial1::OnExitSignClicked);
  TownVisit().ExitSignClicked.Subscribe(this, &Tutorial1::OnExitSignClicked);
  Tell("My Child,", "My Child, Message", nullptr, [this] { TeachMoving(); });
}

void Tutorial1::TeachMoving() {
  LeadEast();
  Hint("MOVEMENT", "MOVEMENT Message");
  AfterMove(&Tutorial1::TeachLifeSpan);
}

void Tutorial1::TeachLifeSpan() {
  // Not LeadEast, because the arrow is needed for the lifespan in the sidebar.
  AllowOnlyEast();
  Arrow().PointAt(TheSidebar().GetStatBonusTarget(StatBonusType::Lifespan)->Object(), Direction::West);
  Hint("LIFE & DEATH", "LIFE & DEATH Message", LootFactory::GetIcon(StatBonusType::Lifespan));
  AfterMove(&Tutorial1::TeachGoal);
}

void Tutorial1::TeachGoal() {
  Arrow().PointAt(GameManager::Instance().GetFamePanel().Plate().Object(), Direction::South);
  Tell("GAME GOAL", "GAME GOAL Message", LootFactory::GetIcon(StatBonusType::Fame),
       [this] { LeadIntoForest(); });
}

void Tutorial1::LeadIntoForest() {
  LeadEast();
  AfterMove(&Tutorial1::AwaitFame);
}

void Tutorial1::AwaitFame() {
  Arrow().Hide();
  // The fame is copied when the step begins, so the condition compares against the old value. From
  // 0, a gain of 100 gives 100 != 0 and the lesson goes on.
  WhenHero([fame = ThePlayer().Fame()] { return ThePlayer().Fame() != fame; },
           [this] {
             Tell("YOU EARNED FAME!", "YOU EARNED FAME! Message", LootFactory::GetIcon(StatBonusType::Fame),
                  [this] { LeadToTroll(); });
           });
}

void Tutorial1::LeadToTroll() {
  LeadEast();
  AfterMove(&Tutorial1::TeachEnemies);
}

void Tutorial1::TeachEnemies() {
  Arrow().Hide();
  Tell("ENEMIES", "ENEMIES Message", NodeFactory::GetIcon(NodeType::Lair), [this] { TeachInspecting(); });
}

void Tutorial1::TeachInspecting() {
  // The hero must not walk into the troll before it has been inspected; OnNodeInspected opens the
  // way again.
  HoldHero();
  Arrow().PointAt(EastCell().Object());
  SetRefusal(ForThisDevice("Inspection Disallow Message PC", "Inspection Disallow Message Mobile"));
  Hint(ForThisDevice("Inspection Title PC", "Inspection Title Mobile"),
       ForThisDevice("Inspection Message PC", "Inspection Message Mobile"));
  _inspection = TheSidebar().TargetNodeChanged.Subscribe(this, &Tutorial1::OnNodeInspected);
}

void Tutorial1::OnNodeInspected(const Node* node) {
  // Looking at another node, or at none, leaves the lesson waiting. That is why this is a standing
  // subscription and not a Once, which the first wrong node would use up.
  if (node != &EastCell()) return;
  // Otherwise inspecting the troll a second time would replay the combat hint and hook
  // TeachCombatRules twice.
  _inspection.Cancel();
  AllowOnlyEast();
  SetRefusal("Move onto the troll to attack it and clear the path!");
  Hint("COMBAT", "COMBAT Message", LootFactory::GetIcon(StatBonusType::Strength));
  Combat().SequenceStarted.Once(this, &Tutorial1::TeachCombatRules);
}

void Tutorial1::TeachCombatRules() {
  // With flight ruled out and the win forced, the steps from here to LeadOnFromFight can count on
  // a victory.
  Combat().SetPlayerCanFlee(false);
  Combat().SetForcePlayerWin(true);
  Tell("COMBAT RULES", "COMBAT RULES Message", LootFactory::GetIcon(StatBonusType::Strength));
  Arrow().PointAt(Combat().AttackButton().Object());
  SetRefusal("Press the button at the bottom to attack the troll!");
  Combat().RollStarted.Once(this, &Tutorial1::OnRollStarted);
}

void Tutorial1::OnRollStarted() {
  SetRefusal("");
  Arrow().Hide();
  Combat().AttackStarted.Once(this, &Tutorial1::TeachVictory);
}

void Tutorial1::TeachVictory() {
  // Freezes the fight while the message is read. The callback must set the scale back to 1, or the
  // fight would never reach its end.
  Time::SetScale(0);
  Arrow().PointAt(Combat().PlayerActionCallout().Object(), Direction::West);
  Tell("VICTORY!", "VICTORY! Message", LootFactory::GetIcon(StatBonusType::Damage), [this] {
    Time::SetScale(1);
    Combat().SequenceComplete.Once(this, &Tutorial1::LeadOnFromFight);
  });
}

void Tutorial1::LeadOnFromFight() {
  LeadEast();
  // After LeadEast and not before it, since LeadEast points the arrow at the next cell.
  Arrow().Hide();
  AfterMove(&Tutorial1::LeadIntoTown);
}

// The town's tribute is picked up on arrival.
void Tutorial1::LeadIntoTown() {
  LeadEast();
  WhenHero([money = ThePlayer().Money()] { return ThePlayer().Money() != money; },
           [this] { TeachEntering(); });
}

void Tutorial1::TeachEntering() {
  // Holds the hero at the town, so that the enter button is the way on.
  HoldHero();
  Arrow().PointAt(GameManager::Instance().GetActionBar().EnterButton().Object());
  SetRefusal("Press the button at the bottom to enter the town.");
  TownVisit().SequenceStarted.Once(this, &Tutorial1::TeachCourting);
}

void Tutorial1::TeachCourting() {
  TownVisit().SetPlayerCanFlee(false);
  Arrow().PointAt(TownVisit().Square().StandButton(0).Object(), Direction::East);
  Tell("FINDING A MATE", "FINDING A MATE Message", IconSkin::GetIcon(IconType::Heart));
  SetRefusal("Select a mate, then confirm your choice.");
  // Both hooks are set here, because OnMateChosen only tidies up and does not register a next
  // step. The chain continues through MatingGameStarted.
  TownVisit().MateChosen.Once(this, &Tutorial1::OnMateChosen);
  TownVisit().MatingGameStarted.Once(this, &Tutorial1::TeachParenting);
}

void Tutorial1::OnMateChosen() {
  // The town cannot be entered a second time after this visit.
  GetTown().SetEnterable(false);
  SetRefusal("");
  Arrow().Hide();
}

// The arrow leaves with the board.
void Tutorial1::TeachParenting() {
  Arrow().PointAt(TownVisit().GetMatingGame().Board().Object(), Direction::East);
  Tell("PARENTING BOARD", "PARENTING BOARD Message", IconSkin::GetIcon(IconType::FlipCard));
  TownVisit().SequenceComplete.Once(this, &Tutorial1::LeadToPath);
}

void Tutorial1::LeadToPath() {
  LeadEast();
  // On the start of the move and not its end, so that the arrow is gone while the hero walks.
  ThePlayer().MoveStarted.Once(this, &Tutorial1::Finish);
}

void Tutorial1::Finish() {
  Arrow().Hide();
  // Kept last, so that nothing touches the component after its removal.
  Object().Remove(*this);
}

void Tutorial1::LeadEast() {
  AllowOnlyEast();
  Arrow().PointAt(EastCell().Object());
  SetRefusal("Move to the space on your right.");
}

// Good for one finished move only, so each step that follows a move has to ask again.
void Tutorial1::AfterMove(void (Tutorial1::*step)()) { ThePlayer().MoveComplete.Once(this, step); }

void Tutorial1::OnExitSignClicked() {
  // Set first, because ShowDisallowedAction is given no text of its own.
  SetRefusal("Can't exit during the tutorial.");
  ShowDisallowedAction();
}

}  // namespace bw
