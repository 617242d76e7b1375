/*
 * Offers a treasure that can be dug up once per generation. The cleared state decides whether
 * there is an action; a new generation resets it and draws new loot, and Dig sets it and hands the
 * loot over.
 */
#include "places/water/oasis.h"

#include "core/game_manager.h"
#include "engine/base/dice.h"
#include "engine/base/log.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "places/clearable/node_cleared_handler.h"
#include "places/hero_gesture.h"
#include "quests/quest.h"

namespace bw {

Oasis::Oasis(const NodeTemplate& nodeTemplate)
    : Water(nodeTemplate),
      _keyChance(nodeTemplate.data.Get<float>("KeyChance")),
      _treasures(nodeTemplate.data.Get<std::vector<EquipmentType>>("Treasures")) {}

void Oasis::Initialize() {
  ClearedHandler()->Initialize();
  Water::Initialize();
}

bool Oasis::HasAction() { return !ClearedHandler()->Cleared(); }

void Oasis::OnNewGenerationStarted() {
  ClearedHandler()->SetCleared(false);
  DrawTreasure();
}

void Oasis::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  Water::LoadObjects(reader, saveFileVersion);
  // A save does not hold the treasure.
  if (HasAction()) DrawTreasure();
}

void Oasis::DrawTreasure() {
  const EquipmentType type =
      Dice::Game().Chance(_keyChance) ? EquipmentType::Key : Dice::Game().Pick(_treasures);
  _loot = LootFactory::Create(type);
  Log::Info("Oasis loot == {}", type);
}

Routine Oasis::Dig() {
  co_await PlayGesture(Gesture::Cheer, SoundType::DoorOpen);
  // Cleared before the handover is awaited, so there is no second action meanwhile. The exchange
  // empties _loot for the same reason.
  ClearedHandler()->SetCleared(true);
  if (_loot) co_await GameManager::Instance().HudCalloutHost().GiveToPlayer(std::exchange(_loot, nullptr));
  if (GetQuest()) GetQuest()->SetComplete(true);
}

}  // namespace bw
