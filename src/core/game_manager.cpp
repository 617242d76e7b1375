/*
 * Gives the rest of the game one place to reach its parts, and keeps the panels and inputs in step
 * with its state. Calls about turns go on to the turn loop, and those about the course of the game
 * to the flow. WaitingForPlayerMove decides whether the player may act, and RefreshGUI applies the
 * answer to each panel, input and the camera. It runs on changes of state, on events from windows,
 * and from OnUpdate when the answer has changed unannounced.
 */
#include "core/game_manager.h"

#include "characters/controllers/action_grid.h"
#include "characters/controllers/character_controller_human.h"
#include "characters/player.h"
#include "core/camera/camera_controller.h"
#include "core/game_flow.h"
#include "core/input/world_input.h"
#include "core/turn/turn_loop.h"
#include "encounters/event_view.h"
#include "hud/action_bar.h"
#include "hud/building/build_bar.h"
#include "hud/building/tech_tree_window.h"
#include "hud/fame_panel.h"
#include "hud/sidebar/sidebar.h"
#include "menus/pause_menu.h"
#include "quests/window/quests_window.h"
#include "ui_kit/message_box.h"
#include "ui_kit/sliding_panel.h"
#include "world/world.h"

namespace bw {

GameManager::~GameManager() {
  // Another manager may have taken the place since, and its pointer must stay.
  if (_instance == this) _instance = nullptr;
}

WorldArea* GameManager::PlayerHostWorldArea() const { return GetPlayer().HostWorldArea(); }

// Until SetWorld has been called, this is the real game world.
WorldBase& GameManager::GetWorld() const { return _world ? *_world : *_parts.gameWorld; }

void GameManager::SetCurrentYear(int year) {
  // The new year is stored before the event is raised, so listeners that ask for CurrentYear get
  // it. Setting the same year again raises nothing.
  if (std::exchange(_currentYear, year) != year) YearChanged.Raise(year);
}

void GameManager::SetState(GameState state) {
  if (_state == state || _state == GameState::GameOver) return;
  _state = state;
  RefreshGUI();
}

bool GameManager::ExecutingActions() const { return _parts.turnLoop->ExecutingActions(); }

bool GameManager::WaitingForPlayerMove() const {
  return _state == GameState::WaitingForPlayer && !ExecutingActions() && !IsWindowOpen() &&
         !MessageBox::IsOpenAndBlocking() && !GetPauseMenu().Open();
}

void GameManager::AddAction(IActionable& actionable, int priority) {
  _parts.turnLoop->AddAction(actionable, priority);
}

void GameManager::OnNodeClicked(Node* node) { _parts.turnLoop->OnNodeClicked(node); }

void GameManager::OnEnterButtonClicked() {
  // The button can still be hit while it slides away.
  Node* node = GetPlayer().HostNode();
  if (WaitingForPlayerMove() && node->Enterable()) node->PlayerEnters();
}

void GameManager::StartGameWorld() { _parts.flow->StartGameWorld(); }

void GameManager::AdvanceGeneration() { _parts.flow->AdvanceGeneration(); }

void GameManager::RefreshGUI() {
  const bool waiting = _inputsLive = WaitingForPlayerMove();
  // A message box or the pause menu stops the inputs but leaves these panels open, because only
  // IsWindowOpen is asked here.
  const bool panels = !IsWindowOpen() && _state != GameState::Initializing && _state != GameState::GameOver;
  const bool bars = waiting && !_tutorialBusy;
  Player& player = GetPlayer();
  const Node* node = player.HostNode();

  GetSidebar().GetSlidingPanel().SetOpen(panels);
  GetFamePanel().GetSlidingPanel().SetOpen(panels && !_tutorialBusy);
  // The order of the test matters: node may be null while the game is not waiting for a move, and
  // is then not touched.
  GetActionBar().GetSlidingPanel().SetOpen(bars && node->Enterable());
  // A bar that is sliding away keeps its words.
  if (node && node->Enterable()) GetActionBar().SetText(node->GetEnterText());

  _parts.worldInput->SetEnabled(waiting);
  player.HumanController().SetEnabled(waiting);
  player.GetActionGrid().Fade(waiting);
  GetBuildBar().GetSlidingPanel().SetOpen(bars && node->IsTownImprovement());

  GetCameraController().SetTargetLocked(!waiting);
  // Each refresh that finds the player free to move brings the view back to the hero, unless the
  // camera is fixed on the area.
  if (waiting && !_fixedCamera) GetCameraController().SetTargetPosition(player.Position());
}

void GameManager::ClosePanels() {
  GetSidebar().GetSlidingPanel().SetOpen(false);
  GetFamePanel().GetSlidingPanel().SetOpen(false);
}

void GameManager::SetFixedCamera(bool fixed) {
  if (std::exchange(_fixedCamera, fixed) == fixed) return;
  // Fixing the camera needs a hero who is on the map, as the area's centre is read without a
  // check.
  GetCameraController().SetTargetPosition(fixed ? PlayerHostWorldArea()->Center() : GetPlayer().Position());
}

void GameManager::SetTutorialBusy(bool busy) {
  if (std::exchange(_tutorialBusy, busy) != busy) RefreshGUI();
}

Node* GameManager::ForcedPlayerTarget() const { return _forcedPlayerTarget; }

void GameManager::SetForcedPlayerTarget(Node* node) { _forcedPlayerTarget = node; }

void GameManager::OnStart() {
  for (Event<bool>* menuOpenChanged : {&GetEventView().ActiveChanged, &GetPauseMenu().OpenChanged,
                                       &GetQuestsWindow().GetSlidingPanel().OpenChanged,
                                       &GetTechTreeWindow().GetSlidingPanel().OpenChanged}) {
    // RefreshGUI works everything out afresh, so one handler serves all these windows, whether
    // they open or close.
    menuOpenChanged->Subscribe(this, &GameManager::RefreshGUI);
  }
  MessageBox::OptionSelected.Subscribe(this, &GameManager::RefreshGUI);
  // The camera moves its target into the space beside the sidebar when that opens, and back to the
  // middle when it closes.
  GetSidebar().GetSlidingPanel().OpenChanged.Subscribe(&GetCameraController(),
                                                       &CameraController::SetUseWorldOffset);
}

// A message box opens, and a panel may jump, without telling anybody.
void GameManager::OnUpdate() {
  // Comparing with what the last refresh found keeps this from refreshing every frame.
  if (_inputsLive != WaitingForPlayerMove()) RefreshGUI();
}

bool GameManager::IsWindowOpen() const {
  return GetEventView().Active() || GetQuestsWindow().GetSlidingPanel().Open() ||
         GetTechTreeWindow().GetSlidingPanel().Open();
}

}  // namespace bw
