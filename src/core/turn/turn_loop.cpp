/*
 * Drives the round of a turn by changing the game state and feeding the action queue. StartTurn
 * queues the opening actions; when they are done, AllActionsComplete saves and waits for the
 * player. A new target then moves the whole world through Advance, and OnMoveCharactersComplete
 * queues what happens at the hero's node. When those actions are done, the state is still
 * Advancing, which tells AllActionsComplete to add a year and start the next turn. The two
 * subscriptions kept as members are cancelled when the turn is abandoned.
 */
#include "core/turn/turn_loop.h"

#include "characters/controllers/character_controller_human.h"
#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/camera/camera_controller.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "engine/base/log.h"
#include "engine/text/localization.h"
#include "hud/sidebar/sidebar.h"
#include "loot/loot_host.h"
#include "quests/quest_manager.h"
#include "store/platform.h"
#include "ui_kit/message_box.h"
#include "world/world_base.h"

namespace bw {
namespace {

constexpr int kCheatDeathAge = 150;

void InspectHeroNode() { GameManager::Instance().GetSidebar().SetTargetNode(ThePlayer().HostNode()); }

void OpenAroundHero() { ThePlayer().HostWorldArea()->OpenNeighbors(ThePlayer().WorldAreaCoords()); }

void ReportToStore() {
  Platform* platform = Platform::Instance();
  if (!platform) return;
  platform->Gold = ThePlayer().Money();
  platform->CheckAchievementConditions();
  platform->CheckAndUpdateLeaderboardScore(ThePlayer().Fame());
}

// A monster that falls on the hero does so before the hero has had a look round.
void OnActionStarting(IActionable* actionable) {
  GameManager::Instance().RefreshGUI();
  // The cast gives null for an actionable that is no character, such as a node, and the
  // surroundings are opened for those as well as for the hero.
  const auto* character = dynamic_cast<Character*>(actionable);
  if (!character || character->IsPlayer()) OpenAroundHero();
}

}  // namespace

void TurnLoop::StartTurn() {
  GameManager& game = GameManager::Instance();
  if (game.State() == GameState::GameOver) return;
  game.SetState(GameState::TurnStarting);
  InspectHeroNode();
  game.GetWorld().TurnStarted();
  OpenAroundHero();
  game.Music().CheckWorldMusic();
  ReportToStore();

  // A reward whose action was dropped when the hero was moved.
  AddIfItHasAction(game.GetQuestManager(), kUrgentPriority);
  for (LootHost* host : ThePlayer().HostNode()->LootHosts()) AddIfItHasAction(*host);
  AddIfItHasAction(ThePlayer());
  // Needed even when nothing was queued: the queue then raises AllActionsComplete at once, and
  // that is what leads on to WaitForPlayer.
  _actions.ExecuteTopAction();
}

void TurnLoop::Abandon() {
  // Without this, a world move that is still under way would call OnMoveCharactersComplete and
  // queue actions for the abandoned turn.
  _worldMoved.Cancel();
  _playerMoved.Cancel();
  _actions.Abandon();
}

void TurnLoop::AddAction(IActionable& actionable, int priority) {
  if (GameManager::Instance().State() == GameState::GameOver) return;
  _actions.Add(actionable, priority);
  // Something added while the player is to move starts at once; otherwise it stays queued until
  // the running round or a later update gets to it.
  RunWaitingActions();
}

void TurnLoop::OnNodeClicked(Node* node) {
  if (!node || !GameManager::Instance().WaitingForPlayerMove()) return;
  InspectHeroNode();
  CharacterControllerHuman& controller = ThePlayer().HumanController();
  // CanMoveToCoords is given coordinates alone, so a node of another area has to be ruled out
  // first.
  if (node->HostWorldArea() == ThePlayer().HostWorldArea() &&
      controller.CanMoveToCoords(node->WorldAreaCoords())) {
    controller.SetTargetCoords(node->WorldAreaCoords());
  }
}

void TurnLoop::OnStart() {
  _actions.ActionStarting.Subscribe(this, OnActionStarting);
  _actions.ActionEnded.Subscribe(&GameManager::Instance(), &GameManager::RefreshGUI);
  _actions.AllActionsComplete.Subscribe(this, &TurnLoop::AllActionsComplete);
  ThePlayer().HumanController().TargetNodeChanged.Subscribe(this, &TurnLoop::OnPlayerTargetChanged);
}

// Also each frame, for what was queued while a window or a message was in the way.
void TurnLoop::RunWaitingActions() {
  // The check for an empty queue matters, because ExecuteTopAction raises AllActionsComplete when
  // it finds nothing. During the wait that would lead to WaitForPlayer, and so to a save, on every
  // frame.
  if (!_actions.IsEmpty() && GameManager::Instance().WaitingForPlayerMove()) _actions.ExecuteTopAction();
}

void TurnLoop::WaitForPlayer() {
  GameManager& game = GameManager::Instance();
  const GameControl& control = GameControl::Instance();
  // Reached at the start of the wait and again after actions that ran during it, so their results
  // are saved too.
  if (!control.Tutorial) SaveLoadManager::Save(game, control.SaveSlotIndex);
  game.SetState(GameState::WaitingForPlayer);
}

void TurnLoop::OnPlayerTargetChanged(Node* target) {
  GameManager& game = GameManager::Instance();
  if (!target || !game.WaitingForPlayerMove()) return;
  // While a target is forced, other choices are ignored; accepting it lifts the restriction, so it
  // holds for one move.
  if (game.ForcedPlayerTarget() && game.ForcedPlayerTarget() != target) return;
  game.SetForcedPlayerTarget(nullptr);
  // Those who stand there wait for the hero.
  for (Character* character : target->Characters()) character->Controller().SetTargetNode(target);
  if (!game.FixedCamera()) game.GetCameraController().SetTargetPosition(target->Position());
  Advance();
}

void TurnLoop::Advance() {
  GameManager& game = GameManager::Instance();
  game.SetState(GameState::Advancing);
  // Subscribed before the move begins, so that a move completing within MoveCharacters is not
  // missed.
  _worldMoved = game.GetWorld().MoveCharactersComplete.Once(this, &TurnLoop::OnMoveCharactersComplete);
  game.GetWorld().MoveCharacters();
}

void TurnLoop::OnMoveCharactersComplete() {
  Player& player = ThePlayer();
  // With a dead hero nothing is queued and the queue is not run, so the round ends here and no
  // further turn follows from it.
  if (player.Dead()) return;
  Node& node = *player.HostNode();
  InspectHeroNode();
  // Stays subscribed until AllActionsComplete, so it covers the actions of this round and not the
  // move that has just ended.
  _playerMoved = player.MoveStarted.Subscribe(this, &TurnLoop::OnPlayerMovedDuringAction);

  // The order of adding is the order of running at equal priority: first the others at the node,
  // then the hero, then the node itself.
  for (Character* character : node.Characters()) {
    if (character != &player) AddIfItHasAction(*character);
  }
  if (player.HasAction()) {
    Log::Info("Player has Action, adding");
    AddAction(player, kNormalPriority);
  }
  AddIfItHasAction(node);
  _actions.ExecuteTopAction();
}

// The hero flees or travels on, so what waited at the old place does not happen.
void TurnLoop::OnPlayerMovedDuringAction() {
  if (const Node* target = ThePlayer().Controller().TargetNode()) {
    Log::Info("in OnPlayerMovedDuringAction {}", target->ToString());
    target->HostWorldArea()->Open(target->WorldAreaCoords());
  }
  // Only waiting actions go. The running one still completes, and the emptied queue then ends the
  // round as usual.
  _actions.Clear();
}

void TurnLoop::AllActionsComplete() {
  GameManager& game = GameManager::Instance();
  _playerMoved.Cancel();
  Log::Info("All Actions Complete. State == {}", game.State());
  // Any state but Advancing means that opening actions, or ones run during the wait, have
  // finished. The year has not passed then, and the player is still to move.
  if (game.State() != GameState::Advancing) return WaitForPlayer();

  game.SetCurrentYear(game.CurrentYear() + 1);
  if (ThePlayer().Dead()) return;
  if (ThePlayer().Life().Age() == kCheatDeathAge) {
    MessageBox::Show({.title = Localize("Cheat Death Title"), .message = Localize("Cheat Death Message")});
  }
  // This runs inside the queue's own loop, so the ExecuteTopAction in StartTurn only asks that
  // loop for another pass.
  StartTurn();
}

void TurnLoop::AddIfItHasAction(IActionable& actionable, int priority) {
  if (actionable.HasAction()) AddAction(actionable, priority);
}

}  // namespace bw
