/*
 * Runs the frame that encounters share, from the map to the stage and back. StartSequence moves
 * the hero onto the letterbox and starts Open, which slides the scene in, lets the player act and
 * calls PlaySequence. EndSequence starts Close, which slides the scene out, calls CleanUp and then
 * raises SequenceComplete. Both directions use Transition and the one `_transition` handle, while
 * `_interactable` and `_closing` decide what input and calls are accepted.
 */
#include "encounters/event_sequence.h"

#include "characters/player.h"
#include "core/camera/camera_controller.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "engine/input/input.h"
#include "menus/pause_menu.h"
#include "menus/settings_menu.h"
#include "ui_kit/message_box.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr float kTransitionTime = 0.5F;
constexpr float kZoom = 3;
constexpr Color kBackgroundColor = Color::Hex(0x3a2820).WithAlpha(0.95F);

}  // namespace

void EventSequence::StartSequence(IActionable* /*source*/) {
  Player& player = ThePlayer();
  // Has to be recorded before Admit takes the hero off the map, as CleanUp restores this placement
  // and Open aims the camera at it.
  _playerPlacement = WorldPlacement(player);
  _letterbox->Admit(player, kPlayerStart, /*facingLeft=*/false);
  Restart(_transition, Open());
  SequenceStarted.Raise();
}

void EventSequence::EndSequence() {
  // The exchange sets the flag and returns its old value, so a second call during closing stops
  // here and does not restart Close.
  if (std::exchange(_closing, true)) return;
  Restart(_transition, Close());
  if (!ThePlayer().Dead()) ThePlayer().Renderer().SetAlpha(1);
}

void EventSequence::OnCreate() {
  _backgroundFader = &kit::ClickBlocker(*this);
  _letterbox = &Add<Letterbox>("LetterboxPanel");
  _topRow = &Add("TopRow", At(Anchor::Top, {kFill, kRowHeight}), InRow(12, Insets::Sides(12, 4)));
  _bottomRow = &Add("BottomRow", At(Anchor::Bottom, {kFill, kRowHeight}), InRow(12, Insets::Sides(12, 4)));
  RequestUpdates();
}

void EventSequence::OnUpdate() {
  const GameManager& game = GameManager::Instance();
  // This check covers the keys only; a click on the exit sign reaches OnExitSignClicked without
  // it.
  if (!_interactable || MessageBox::IsOpenAndBlocking() || game.TutorialBusy() || game.GetPauseMenu().Open())
    return;
  if (Input::Pressed(Key::Escape)) {
    OnExitSignClicked();
  } else if (Input::Pressed(Key::Left)) {
    MoveSelection(-1);
  } else if (Input::Pressed(Key::Right)) {
    MoveSelection(1);
  }
}

void EventSequence::CleanUp() {
  // Runs and routines stop before the hero is put back, so that none of them can move the hero
  // afterwards.
  _letterbox->StopAllRuns();
  StopAllRoutines();
  _playerPlacement.Restore(ThePlayer());
}

Button& EventSequence::AddExitSign(std::string term) {
  const Sprite* post = Sprites::Get("encounters/exit_sign");
  auto& sign =
      _letterbox->Props().Add<Button>("ExitSign", post, Letterbox::Standing({-550, -196}, post->size));
  kit::Label(sign.Face(), std::move(term), kit::OutlinedTitle(26), At(Anchor::Top, {112, 44}, {10, -20}));
  sign.Clicked.Subscribe(this, &EventSequence::OnExitSignClicked);
  return sign;
}

RoutineHandle EventSequence::RunCharacter(Character& character, Vec2 to, float speed) {
  return _letterbox->Run(character, to, speed);
}

RoutineHandle EventSequence::RunPlayer(Vec2 from, Vec2 to, float speed) {
  // PlacePlayer also ends a run in progress, so the new one starts cleanly at `from`.
  PlacePlayer(from);
  return RunPlayer(to, speed);
}

RoutineHandle EventSequence::RunPlayer(Vec2 to, float speed) { return RunCharacter(ThePlayer(), to, speed); }

void EventSequence::PlacePlayer(Vec2 feet) {
  Player& player = ThePlayer();
  // The old run stops first; otherwise it would go on moving the hero away from `feet`.
  _letterbox->StopRun(player);
  Letterbox::Place(player, feet);
  player.SetFacingLeft(false);
}

Routine EventSequence::Open() {
  CameraController& camera = GameManager::Instance().GetCameraController();
  camera.GetCamera().Effects().blur = !GameControl::IsMobile() && SettingsMenu::UseCameraEffects();
  // Saves the map's camera settings before the changes below; PopState in Close brings them back.
  camera.PushState();
  camera.SetUseWorldOffset(false);
  camera.SetTargetPosition(_playerPlacement.Position());
  camera.SetTargetSize(kZoom);
  co_await Transition(/*opening=*/true);
  // Set before PlaySequence, so that a subclass may switch it off again there for a scripted
  // entrance.
  _interactable = true;
  PlaySequence();
}

Routine EventSequence::Close() {
  _interactable = false;
  CameraController& camera = GameManager::Instance().GetCameraController();
  camera.PopState();
  // Must follow PopState, which would otherwise bring back the map's own offset setting.
  if (ThePlayer().Dead()) camera.SetUseWorldOffset(false);
  co_await Transition(/*opening=*/false);
  camera.GetCamera().Effects().blur = false;
  // CleanUp stops the sequence's routines, so the remaining steps run straight through without
  // another await.
  CleanUp();
  // Whoever hears of the end may open this very sequence again.
  _closing = false;
  SequenceComplete.Raise();
}

Routine EventSequence::Transition(bool opening) {
  co_await Tween(kTransitionTime, [this, opening](float t) { ShowOpenness(opening ? t : 1 - t); });
  // The camera may need longer than the tween, so neither PlaySequence nor CleanUp comes before it
  // has arrived.
  co_await GameManager::Instance().GetCameraController().WaitForDoneMoving();
}

// Zero is fully closed and one fully open. At 0.5 the background has half its alpha, but `away` is
// only 0.0625, so the rows are 15 units from their places instead of 240.
void EventSequence::ShowOpenness(float openness) {
  GameManager::Instance().GetCameraController().GetCamera().Effects().blurStrength = openness;
  _backgroundFader->SetColor(kBackgroundColor.WithAlpha(kBackgroundColor.a * openness));
  // The strips spend most of the time near their places, so that entrances and exits are seen.
  const float away = std::pow(1 - openness, 4.F);
  _letterbox->SetShift({away * kCanvasSize.x, 0});
  _topRow->SetShift({0, away * 2 * kRowHeight});
  _bottomRow->SetShift({0, -away * 2 * kRowHeight});
}

}  // namespace bw
