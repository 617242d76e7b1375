/*
 * Gives water its name, picture and harm, mostly from the template of the area it lies in. Damage
 * decides both whether there is an action and how much Hurt takes.
 */
#include "places/water/water.h"

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr float kPauseAfterHurt = 0.2F;

}  // namespace

std::string Water::NameKey() const {
  const WorldArea* area = HostWorldArea();
  // Plain water alone takes the area's name; a derived type such as an oasis keeps its own.
  const bool renamed = Type() == NodeType::Water && area && !area->Template().waterKey.empty();
  return renamed ? area->Template().waterKey : Node::NameKey();
}

const Sprite* Water::InspectionSprite() const { return HostWorldArea()->Skin().waterInspectionSprite; }

bool Water::CharacterCanMoveTo(const Character* character) const {
  return character && character->Abilities().WalkOnWater;
}

bool Water::HasAction() { return Damage() > 0 && !ThePlayer().Abilities().BlocksEnvironmentalDamage; }

// Without an area there is no damage, and so no action.
int Water::Damage() const { return HostWorldArea() ? HostWorldArea()->Template().waterDamage : 0; }

Routine Water::Hurt() {
  ThePlayer().PlayRecoil();
  SoundEffectsController::Play(SoundType::Dmg1);
  // Damage is a positive number and is handed over as a negative bonus: 2 becomes -2 lifespan.
  co_await GameManager::Instance().HudCalloutHost().GiveToPlayer(
      LootFactory::Create(StatBonusType::Lifespan, -Damage()));
  co_await Seconds(kPauseAfterHurt);
}

}  // namespace bw
