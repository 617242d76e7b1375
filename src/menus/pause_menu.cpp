#include "menus/pause_menu.h"

#include "core/audio/sound_effects_controller.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "ui_kit/fader.h"
#include "ui_kit/scaler.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr float kPauseFadeTime = 0.25F;

}  // namespace

void PauseMenu::SetOpen(bool open) {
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
  _window = &kit::Panel(*this, At(Anchor::Center, {460, kFit}), InColumn(14, {44, 56, 44, 34}));
  _window->Object().Add<Scaler>(ScalerSettings{.maxScale = 1.04F, .pulseDuration = 0.4F});
  kit::Ribbon(*_window, "Paused", At(Anchor::Top, {320, 0}, {0, 22}));
  kit::Label(*_window, GameControl::Instance().Tutorial ? "Paused Tutorial Message" : "Paused Message",
             kit::Body());

  Button& exit = kit::PlainButton(*_window, "Exit To Menu", Sized(kFill, 62));
  exit.Clicked.Subscribe(this, &PauseMenu::OnExitClicked);
  _resumeButton = &kit::PrimaryButton(*_window, "Resume", Sized(kFill, 62));
  _resumeButton->Clicked.Subscribe(this, &PauseMenu::OnResumeClicked);
  for (Button* button : {&exit, _resumeButton})
    button->Clicked.Subscribe(this, SoundEffectsController::UIButtonClicked);

  Object().Add<Fader>();
  SetVisible(false);
}

void PauseMenu::DoOpen() {
  Log::Info("Paused");
  SetVisible(true);
  OpenChanged.Raise(true);
  // Time that somebody else has stopped is theirs to start again.
  if (GameManager::Instance().State() != GameState::WaitingForPlayer && Time::Scale() != 0) {
    _savedTimeScale = Time::Scale();
    Time::SetScale(0);
  }
  SoundEffectsController::Play(SoundType::OpenWindow);
  _resumeButton->Focus();
  if (Time::Scale() == 0) return;
  Object().Get<Fader>()->Fade(FadeDirection::In, kPauseFadeTime);
  _window->Object().Get<Scaler>()->Pulse();
}

Routine PauseMenu::DoClose() {
  RestoreTime();
  // A fade stands still with the game's time, and must not keep the window over whatever starts it again.
  const RoutineHandle fade = Object().Get<Fader>()->Fade(FadeDirection::Out, kPauseFadeTime);
  co_await WaitWhile([fade] { return fade.IsRunning() && Time::Scale() != 0; });
  SetVisible(false);
  OpenChanged.Raise(false);
}

void PauseMenu::RestoreTime() {
  if (_savedTimeScale) Time::SetScale(*std::exchange(_savedTimeScale, std::nullopt));
}

}  // namespace bw
