/*
 * Chooses the tune for the game scene and changes it in one routine, Swap, which fades the old
 * clip out, starts the new one and fades it in. Swaps share one handle and fades another, so a
 * fade can also be asked for from outside. The hero's remaining life feeds into the choice: it can
 * start the heart beat, keep the area's theme away and tint the picture.
 */
#include "core/audio/game_music.h"

#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/camera/camera_controller.h"
#include "core/game_manager.h"
#include "encounters/event_view.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "menus/settings_menu.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr float kFadeOutTime = 0.2F;
constexpr float kAreaFadeInTime = 0.5F;
constexpr float kThemeFadeInTime = 0.25F;

constexpr int kHeartBeatYears = 10;
constexpr std::string_view kHeartBeatClip = "music/heart_beat";
constexpr Color kHeartBeatVignette{1, 0.5F, 0.5F, 1};

// The limit counts: with exactly 10 years left the hero is failing.
bool IsHeroFailing() { return ThePlayer().Life().RemainingLife() <= kHeartBeatYears; }

bool IsEncounterOpen() { return GameManager::Instance().GetEventView().Active(); }

std::string_view ClipOf(MusicChangeType type) {
  switch (type) {
    case MusicChangeType::Combat: return "music/combat";
    case MusicChangeType::CombatBossBattle: return "music/boss";
    case MusicChangeType::NewGeneration: return "music/new_generation";
    case MusicChangeType::HeartBeat: return kHeartBeatClip;
    case MusicChangeType::Migration: break;
  }
  // Reached for Migration alone. A failing hero hears the heart beat even when the area's theme
  // was asked for.
  return IsHeroFailing() ? kHeartBeatClip : GameManager::Instance().PlayerHostWorldArea()->ThemeMusic();
}

}  // namespace

void GameMusic::CheckWorldMusic() {
  const WorldArea* area = GameManager::Instance().PlayerHostWorldArea();
  if (ThePlayer().Dead() || !area) return;
  // Without this test each call would fade the area's theme out and start it again.
  if (_source->IsPlaying() && _source->Clip() == area->ThemeMusic()) return;
  // The heart beat and the music of an open encounter are not replaced by the area's theme.
  if (IsHeroFailing() || IsEncounterOpen()) return;
  Restart(_swapRoutine, Swap(MusicChangeType::Migration, kAreaFadeInTime));
}

void GameMusic::ChangeMusicToTheme(MusicChangeType type) {
  Log::Info("ChangeMusicToTheme CHANGE");
  Restart(_swapRoutine, Swap(type, kThemeFadeInTime));
}

RoutineHandle GameMusic::Fade(float duration, FadeDirection direction) {
  // Starts from the current volume, so a fade that takes over from another goes on without a jump.
  const float from = _source->Volume();
  const float to = direction == FadeDirection::In ? SettingsMenu::MusicVolume() : 0;
  // With nothing to change the duration is 0, so a caller that waits for the fade is not held up.
  // The volumes are captured by value because the tween outlives this call.
  return Restart(_fadeRoutine, Tween(from == to ? 0 : duration,
                                     [=, this](float t) { _source->SetVolume(Lerp(from, to, t)); }));
}

void GameMusic::FollowHeroLife() {
  ThePlayer().Life().RemainingLifeChanged.Subscribe(this, &GameMusic::OnPlayerRemainingLifeChanged);
  // The event reports only later changes, so the present state is applied by hand.
  OnPlayerRemainingLifeChanged();
}

void GameMusic::OnCreate() {
  _source = &Object().Add<MusicSource>();
  // Starts silent, so that the first tune has something to fade in from.
  _source->SetVolume(0);
}

void GameMusic::OnPlayerRemainingLifeChanged() {
  Camera& camera = GameManager::Instance().GetCameraController().GetCamera();
  // The tint follows the hero's life during encounters too; only the music waits until they are
  // over.
  camera.Effects().vignetteColor = IsHeroFailing() ? kHeartBeatVignette : kBlack;
  // The clip is compared so that further loss of life does not start the heart beat again.
  if (IsHeroFailing() && !IsEncounterOpen() && _source->Clip() != kHeartBeatClip) {
    ChangeMusicToTheme(MusicChangeType::HeartBeat);
  }
}

Routine GameMusic::Swap(MusicChangeType type, float fadeInTime) {
  if (_source->IsPlaying()) co_await Fade(kFadeOutTime, FadeDirection::Out);
  // The clip is chosen only now, after the fade-out, so it fits the hero's area and life at this
  // moment.
  _source->Play(ClipOf(type));
  co_await Fade(fadeInTime, FadeDirection::In);
}

}  // namespace bw
