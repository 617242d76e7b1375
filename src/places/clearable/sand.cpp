/*
 * Buries new loot for each generation and lets a hero with a pickaxe dig it up.
 */
#include "places/clearable/sand.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/loot_factory.h"
#include "places/hero_gesture.h"

namespace bw {
namespace {

constexpr int kBuriedLootRarity = 2;

}  // namespace

bool Sand::HasAction() { return !Cleared() && ThePlayer().HasEquipment(EquipmentType::Pickaxe); }

void Sand::OnNewGenerationStarted() {
  SetCleared(false);
  SetLoot(LootFactory::RandomLoot(kBuriedLootRarity, /*allowMisses=*/true, /*haunted=*/false));
}

// Gives the hero whatever is buried here.
Routine Sand::Dig() {
  co_await PlayGesture(Gesture::Swing, SoundType::Digging);
  // Waits for the gesture to finish, but precedes the handover, so the patch offers no second dig
  // meanwhile.
  SetCleared(true);
  co_await HandOverLoot();
}

}  // namespace bw
