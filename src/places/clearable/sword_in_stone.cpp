/*
 * Puts a new weapon in the stone every second generation.
 */
#include "places/clearable/sword_in_stone.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "engine/base/dice.h"
#include "loot/loot_factory.h"
#include "places/hero_gesture.h"

namespace bw {
namespace {

constexpr int kGenerationsPerSword = 2;
constexpr int kMinRarity = 1;
constexpr int kMaxRarity = 2;

}  // namespace

bool SwordInStone::HasAction() { return !Cleared() && ThePlayer().Strength() >= kStrengthToDraw; }

void SwordInStone::OnNewGenerationStarted() {
  // From 0 the first call counts to -1 and places a weapon, setting the count to 2. The next call
  // reaches 1 and keeps it, and the one after reaches 0 and replaces it.
  if (--_generationsToRefresh > 0) return;
  _generationsToRefresh = kGenerationsPerSword;
  SetLoot(LootFactory::RandomItem(LootCategory::Combat, Dice::Game().Between(kMinRarity, kMaxRarity)));
}

Routine SwordInStone::DoGiveLoot() {
  co_await PlayGesture(Gesture::Cheer, SoundType::PickupItem);
  SetCleared(true);
  _generationsToRefresh = kGenerationsPerSword;
  co_await HandOverLoot();
}

}  // namespace bw
