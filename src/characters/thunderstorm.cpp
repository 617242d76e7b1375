/*
 * Gives the storm its name and a Flyer item, and runs its strike: sound, bolt and recoil first,
 * then the loss of life, handed to the player as loot through the HUD.
 */
#include "characters/thunderstorm.h"

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "engine/text/localization.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "world/nodes/node.h"

namespace bw {

void Thunderstorm::InitializeInternal() {
  Character::InitializeInternal();
  SetName(Localize("Thunderstorm Name"));
  ReceiveLoot(LootFactory::Create(EquipmentType::Flyer));
}

Routine Thunderstorm::Strike() {
  Player& player = ThePlayer();
  // A protected hero gets no thunder or bolt either.
  if (player.Abilities().BlocksEnvironmentalDamage) co_return;
  SoundEffectsController::Play(SoundType::Thunderclap);
  // The bolt comes down in front of the hero.
  SetSortingOrder(player.SortingOrder() + 1);
  Renderer().Play("Lightning");
  player.PlayRecoil();
  // Damage becomes a negative bonus: 5 takes 5 from the lifespan.
  const LootPtr wound = LootFactory::Create(StatBonusType::Lifespan, -Damage());
  co_await GameManager::Instance().HudCalloutHost().GiveToPlayer(wound);
  // Puts back the drawing order that the bolt changed, once the callout is over.
  if (HostNode()) HostNode()->RefreshCharacterSortingOrders();
}

}  // namespace bw
