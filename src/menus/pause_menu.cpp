/*
 * Opens and closes the pause window and holds the game's time still meanwhile, where it was
 * running. SetOpen is the gate for both ways: DoOpen acts at once, while DoClose is a routine that
 * fades the window. DoOpen keeps the old time scale in _savedTimeScale, and RestoreTime puts it
 * back when closing starts or the window is hidden.
 */
#include "menus/pause_menu.h"

#include "core/audio/sound_effects_controller.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "ui_kit/theme.h"

namespace bw {

void PauseMenu::SetOpen(bool open) {
  // While the window fades out Open() is still true, so a call to open ends at the first test and
  // a call to close at the second.
  if (open == Open() || _closeRoutine.IsRunning()) return;
  if (open) {
    DoOpen();
  } else {
    Restart(_closeRoutine, DoClose());
  }
}

void PauseMenu::OnResumeClicked() {
  if (!Scene::IsLoading()) SetOpen(false);
}

void PauseMenu::OnExitClicked() {
  if (Scene::IsLoading()) return;
  GameControl::Instance().Tutorial = false;
  Scene::Load(kMenuScene);
}

void PauseMenu::OnCreate() {
  kit::ClickBlocker(*this);
  Image& window = AddWindow(At(Anchor::Center, {460, kFit}), InColumn(14, {44, 56, 44, 34}));
  kit::Ribbon(window, "Paused", At(Anchor::Top, {320, 0}, {0, 22}));
  _messageText = &kit::Label(window, "", kit::Body());

  Button& exit = kit::PlainButton(window, "Exit To Menu", Sized(kFill, 62));
  exit.Clicked.Subscribe(this, &PauseMenu::OnExitClicked);
  _resumeButton = &kit::PrimaryButton(window, "Resume", Sized(kFill, 62));
  _resumeButton->Clicked.Subscribe(this, &PauseMenu::OnResumeClicked);
  for (Button* button : {&exit, _resumeButton})
    button->Clicked.Subscribe(this, SoundEffectsController::UIButtonClicked);

  SetVisible(false);
}

void PauseMenu::DoOpen() {
  Log::Info("Paused");
  // The tutorial turns into a real game without a change of scene.
  _messageText->SetTerm(GameControl::Instance().Tutorial ? "Paused Tutorial Message" : "Paused Message");
  SetVisible(true);
  OpenChanged.Raise(true);
  // Time that somebody else has stopped is theirs to start again.
  if (GameManager::Instance().State() != GameState::WaitingForPlayer && Time::Scale() != 0) {
    // A game that ran at scale 2 gets 2 back, not 1.
    _savedTimeScale = Time::Scale();
    Time::SetScale(0);
  }
  SoundEffectsController::Play(SoundType::OpenWindow);
  _resumeButton->Focus();
  PopUp();
}

Routine PauseMenu::DoClose() {
  // Time runs again from the start of the fade. When OnHide calls this once more, the saved value
  // is already gone and nothing happens.
  RestoreTime();
  co_await Fade(FadeDirection::Out);
  SetVisible(false);
  OpenChanged.Raise(false);
}

void PauseMenu::RestoreTime() {
  if (_savedTimeScale) Time::SetScale(*std::exchange(_savedTimeScale, std::nullopt));
}

}  // namespace bw
