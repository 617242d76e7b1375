#include "places/clearable/sand.h"

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "loot/loot_factory.h"

namespace bw {
namespace {

constexpr float kSwingTime = 0.3F;
constexpr int kLootRarity = 2;

}  // namespace

bool Sand::HasAction() { return !Cleared() && ThePlayer().HasEquipment(EquipmentType::Pickaxe); }

void Sand::OnNewGenerationStarted() {
  SetCleared(false);
  SetLoot(LootFactory::RandomLoot(kLootRarity, /*allowMisses=*/true, /*haunted=*/false));
}

// Gives the hero whatever is buried here.
Routine Sand::Dig() {
  ThePlayer().PlayAttack();
  co_await Seconds(kSwingTime);
  SoundEffectsController::Play(SoundType::Digging);
  SetCleared(true);
  co_await HandOverLoot();
}

}  // namespace bw
