/*
 * Turns a sound type into the path of a clip and plays it once. The helpers choose a type by
 * chance, by the kind of bonus or by the boss and pass it to Play, which asks ClipOf for the path.
 * All of them end in PlayClip, where the player's volume is multiplied in. Nothing is kept between
 * calls.
 */
#include "core/audio/sound_effects_controller.h"

#include <array>
#include <cctype>

#include "engine/audio/audio.h"
#include "engine/base/dice.h"
#include "loot/stat_bonus.h"
#include "menus/settings_menu.h"

namespace bw {
namespace {

constexpr float kClickPitchSpread = 0.05F;

template <typename... Types>
void PlayOneOf(Types... types) {
  // The arguments must share one type, because std::array deduces its element type from them.
  SoundEffectsController::Play(Dice::Looks().Pick(std::array{types...}));
}

}  // namespace

void SoundEffectsController::Play(SoundType type, float volume, float pitch) {
  PlayClip(ClipOf(type), volume, pitch);
}

void SoundEffectsController::PlayClip(std::string_view clip, float volume, float pitch) {
  Audio::PlayOneShot(clip, SettingsMenu::SfxVolume() * volume, pitch);
}

std::string SoundEffectsController::ClipOf(SoundType type) {
  std::string name;
  // An underscore goes before each capital but the first, and digits get none: FootSteps2 becomes
  // "sounds/foot_steps2". Renaming a member therefore changes the clip that it asks for.
  for (const char letter : EnumName(type)) {
    if (std::isupper(letter) && !name.empty()) name += '_';
    name += static_cast<char>(std::tolower(letter));
  }
  return "sounds/" + name;
}

void SoundEffectsController::PlayRandomFootStepSound() {
  PlayOneOf(SoundType::FootSteps, SoundType::FootSteps2);
}

void SoundEffectsController::PlayRandomDmgSound() {
  PlayOneOf(SoundType::Dmg1, SoundType::Dmg2, SoundType::Dmg3);
}

void SoundEffectsController::PlayRandomCardFlipSound() {
  PlayOneOf(SoundType::CardFlip1, SoundType::CardFlip2);
}

void SoundEffectsController::PlayStatBonusSound(const StatBonus& bonus) {
  // A bonus of zero or a loss stays silent.
  if (bonus.Value() <= 0) return;
  switch (bonus.Type()) {
    case StatBonusType::Fame: return Play(SoundType::Fame1);
    case StatBonusType::Lifespan: return Play(SoundType::Gravestone1);
    case StatBonusType::Strength: return Play(SoundType::Strength);
    case StatBonusType::Money: return Play(SoundType::Money1);
    case StatBonusType::Armor: return Play(SoundType::DefensePing);
    default: return;
  }
}

void SoundEffectsController::PlayBossSound(BossType type) {
  switch (type) {
    case BossType::Dragon: return Play(SoundType::Boss1Roar);
    case BossType::SandWurm: return Play(SoundType::Boss2Roar);
    case BossType::Crab: return Play(SoundType::Boss3Roar);
    case BossType::SpiritStatue: return Play(SoundType::Boss4Roar);
    case BossType::ShadowKing: return Play(SoundType::Boss5Roar);
    case BossType::Demon: return Play(SoundType::Boss6Roar);
    case BossType::None: return;
  }
}

void SoundEffectsController::UIButtonClicked() {
  Dice& dice = Dice::Looks();
  // About half the clicks keep pitch 1, and the others land between 0.95 and 1.05, so that
  // repeated clicks vary a little.
  Play(SoundType::ButtonClick, 1,
       dice.Chance(0.5F) ? 1 + dice.Uniform(-kClickPitchSpread, kClickPitchSpread) : 1);
}

void SoundEffectsController::TogglePanelSound(bool on) {
  Play(on ? SoundType::Swipe : SoundType::OpenWindow);
}

}  // namespace bw
