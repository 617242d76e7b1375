/*
 * Starts the hero's attack for a Swing and the victory for any other gesture, then waits 0.3
 * seconds before it plays the sound.
 */
#include "places/hero_gesture.h"

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"

namespace bw {
namespace {

constexpr float kGestureTime = 0.3F;

}  // namespace

Routine PlayGesture(Gesture gesture, SoundType sound) {
  if (gesture == Gesture::Swing) {
    ThePlayer().PlayAttack();
  } else {
    ThePlayer().PlayVictory();
  }
  co_await Seconds(kGestureTime);
  SoundEffectsController::Play(sound);
}

}  // namespace bw
