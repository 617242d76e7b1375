/*
 * Takes an idol from the hero, or a baby if there is no idol, and marks the pot cleared.
 */
#include "places/clearable/offering_pot.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/equipment.h"
#include "places/hero_gesture.h"

namespace bw {
namespace {

EquipmentPtr HeroOffering() {
  const EquipmentPtr idol = ThePlayer().GetEquipment(EquipmentType::Idol);
  return idol ? idol : ThePlayer().GetEquipment(EquipmentType::Baby);
}

}  // namespace

bool OfferingPot::HasAction() { return !Cleared() && HeroOffering(); }

Routine OfferingPot::TakeOffering() {
  // Looked up once and kept across the gesture, so the piece removed afterwards is the one found
  // here.
  const EquipmentPtr offering = HeroOffering();
  if (!offering) co_return;
  co_await PlayGesture(Gesture::Swing, SoundType::Gravestone3);
  SetCleared(true);
  ThePlayer().RemoveLoot(offering);
}

}  // namespace bw
