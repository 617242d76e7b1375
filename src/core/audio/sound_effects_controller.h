#pragma once

#include <string>
#include <string_view>

#include "characters/character_types.h"
#include "core/audio/sound_type.h"

namespace bw {

class StatBonus;

// Plays the one-shot sounds, at the volume that the player has set.
class SoundEffectsController {
 public:
  static void Play(SoundType type, float volume = 1, float pitch = 1);
  // A clip that has no SoundType, such as "sounds/stingers/…".
  static void PlayClip(std::string_view clip, float volume = 1, float pitch = 1);
  static std::string ClipOf(SoundType type);

  static void PlayRandomFootStepSound();
  static void PlayRandomDmgSound();
  static void PlayRandomCardFlipSound();
  static void PlayStatBonusSound(const StatBonus& bonus);
  static void PlayBossSound(BossType type);
  static void UIButtonClicked();
  static void TogglePanelSound(bool on);
};

}  // namespace bw
