/*
 * Plays the menu's tune from silence up to the player's volume over five seconds.
 */
#include "core/audio/music_manager.h"

#include "engine/audio/audio.h"
#include "engine/scene/scene_object.h"
#include "menus/settings_menu.h"

namespace bw {
namespace {

constexpr float kFadeTime = 5;

}  // namespace

void MusicManager::SetVolume(float volume) {
  // A fade still running would overwrite the new volume at its next step.
  StopAllRoutines();
  _source->SetVolume(volume);
}

void MusicManager::OnCreate() { _source = &Object().Add<MusicSource>(); }

void MusicManager::OnStart() {
  _source->SetVolume(0);
  _source->Play("music/menu");
  // The setting is read at each step, not once at the start.
  StartRoutine(Tween(kFadeTime, [this](float t) { _source->SetVolume(t * SettingsMenu::MusicVolume()); }));
}

}  // namespace bw
