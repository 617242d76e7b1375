/*
 * Plays the tutorial as a loop of waiting until something can be done and then doing one thing. A
 * blocking message box comes before an encounter, and an encounter before a move on the map. On
 * the map, two kinds of hint are obeyed first, then a target that the game forces, and otherwise
 * the hero walks towards a goal chosen from what the area still holds. The game's state is read
 * anew at each step; the count of deeds is all that is carried over.
 */
#include "playtest/bot/tutorial_player.h"

#include "characters/controllers/character_controller.h"
#include "characters/player.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "encounters/event_sequence.h"
#include "encounters/event_view.h"
#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "places/towns/town.h"
#include "playtest/bot/routes.h"
#include "tutorial/tutorial_arrow.h"
#include "ui_kit/message_box.h"
#include "world/world_area.h"

namespace bw {
namespace {

// About three times what the tutorial takes.
constexpr int kMostDeeds = 200;
// For the bars to slide, and the camera to catch up.
constexpr float kSettleTime = 0.8F;
constexpr float kReadingTime = 3.5F;

// The button that moves the open encounter on, if it can be pressed now.
Widget* EncounterButton() {
  const EventSequence* encounter = GameManager::Instance().GetEventView().GetCurrentSequence();
  if (!encounter) return nullptr;
  if (encounter->Interactable()) {
    return Driver::FindReachable(encounter->Type() == EventType::Combat ? "Attack" : "Propose");
  }
  // While the encounter takes no input itself, the flip control may still move it on. Null keeps
  // AwaitTurn waiting.
  auto* autoFlip = static_cast<Control*>(Driver::FindReachable("Auto Flip"));
  return autoFlip && autoFlip->Interactable() ? autoFlip : nullptr;
}

// Compares translated titles, so the hints are recognised in whichever language the game runs.
bool IsHinting(std::string_view titleTerm) {
  return MessageBox::IsOpenAndPassive() && MessageBox::Current().title == Localize(titleTerm);
}

const SceneObject& ArrowTarget() {
  const SceneObject* target = Scene::Find<TutorialArrow>()->Target();
  if (!target) throw PlaytestFailure("The hero is not free, and the arrow does not say what to do.");
  return *target;
}

// The order of the tests is the plan: a free plot, the loot of the ruin, the town once its first
// mate's requirement is met, and until then the gold mine. The area must have a town with a mate
// and a ruin, as their lists are not checked for being empty.
const Node& NextGoal() {
  const WorldArea& area = *ThePlayer().HostWorldArea();
  for (const Node* plot : area.FindNodes(NodeType::BuildLocation)) return *plot;
  const Town& town = *area.Towns().front();
  const Node& ruin = *area.FindNodes(NodeType::Ruin).front();
  if (!ruin.LootHosts().empty()) return ruin;
  const bool richEnough = ThePlayer().HasLoot(town.Mates().front()->MateRequirement());
  if (richEnough) return town;
  return *area.FindNodes(NodeType::GoldMine).front();
}

}  // namespace

void TutorialPlayer::Play() {
  while (AwaitTurn()) Act();
}

bool TutorialPlayer::AwaitTurn() {
  _driver.WaitUntil("something to do in the tutorial", [] {
    return GameManager::Instance().WaitingForPlayerMove() || MessageBox::IsOpenAndBlocking() ||
           EncounterButton();
  });
  // Read after the wait, because the tutorial may end while the game runs on.
  if (!GameControl::Instance().Tutorial) return false;
  _driver.Wait(kSettleTime);
  return true;
}

void TutorialPlayer::Act() {
  // Deed 200 is still done; the next one throws, so a tutorial that goes round in circles cannot
  // hang the run.
  if (++_deeds > kMostDeeds) throw PlaytestFailure("The tutorial does not come to an end.");
  if (MessageBox::IsOpenAndBlocking()) return _driver.Answer();
  if (const Widget* button = EncounterButton()) return _driver.Click(*button);
  // If the state changed while the bars settled, nothing is done here and the loop simply waits
  // again.
  if (GameManager::Instance().WaitingForPlayerMove()) ActOnMap();
}

void TutorialPlayer::ActOnMap() {
  if (IsHinting("Inspection Title PC") || IsHinting("Inspection Title Mobile")) {
    return _driver.RightClickAt(CanvasPosition(ArrowTarget()));
  }
  if (IsHinting("PLANNING AHEAD")) {
    _driver.Wait(kReadingTime);
    return _driver.Drag({200, 100}, {-300, -60});
  }
  const Node* forced = GameManager::Instance().ForcedPlayerTarget();
  if (!forced) return WalkTowards(NextGoal());
  // Twice the arrow does not show the way: it is on the life span, and it rests after the fight.
  const bool unguided = IsHinting("LIFE & DEATH") || !Scene::Find<TutorialArrow>()->Target();
  unguided ? _driver.Click(*forced) : ClickWhereArrowPoints();
}

void TutorialPlayer::ClickWhereArrowPoints() { _driver.ClickAt(CanvasPosition(ArrowTarget())); }

void TutorialPlayer::WalkTowards(const Node& goal) {
  Node& here = *ThePlayer().HostNode();
  if (&goal == &here && here.Enterable()) return _driver.Click("Enter");
  // Just the first step of the route is used. The next turn searches again from wherever the hero
  // then stands.
  const Routes routes({&here});
  const Routes::Route* route = routes.To(goal);
  if (!route) throw PlaytestFailure("There is no way to " + goal.ToString());
  // Strength that came with this turn moves a rock only from the next one on.
  if (!ThePlayer().Controller().CanMoveInDiection(route->firstStep)) return _driver.Click(here);
  _driver.Click(*here.HostWorldArea()->GetNodeAt(here.WorldAreaCoords() + route->firstStep));
}

}  // namespace bw
