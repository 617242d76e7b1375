#include "places/clearable/locked_chest.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/equipment.h"
#include "loot/loot_factory.h"
#include "places/hero_gesture.h"

namespace bw {
namespace {

constexpr int kChestLootRarity = 2;

// Traits come first, so a locksmith keeps any key.
EquipmentPtr HeroKey() {
  for (const EquipmentPtr& equipment : ThePlayer().GetEquipment()) {
    if (equipment && equipment->IsKey()) return equipment;
  }
  return nullptr;
}

}  // namespace

bool LockedChest::HasAction() { return !Cleared() && HeroKey(); }

void LockedChest::OnNewGenerationStarted() {
  SetLoot(LootFactory::RandomItem(LootCategory::General, kChestLootRarity));
}

Routine LockedChest::DoGiveLoot() {
  // Whoever stood here may have stolen the key since the action was queued.
  const EquipmentPtr key = HeroKey();
  if (!key) co_return;
  co_await PlayGesture(Gesture::Swing, SoundType::DoorOpen);
  SetCleared(true);
  if (!key->IsTrait()) ThePlayer().RemoveLoot(key);
  co_await HandOverLoot();
}

}  // namespace bw
