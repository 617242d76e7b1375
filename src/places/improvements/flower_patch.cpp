/*
 * Replaces the producer's loot with a snowball if it is Christmas when the patch is initialized or
 * loaded. The base class goes first, and on other days its loot is left alone.
 */
#include "places/improvements/flower_patch.h"

#include "core/holiday.h"
#include "loot/equipment.h"
#include "loot/loot_factory.h"
#include "loot/loot_producer.h"

namespace bw {

void FlowerPatch::Initialize() {
  ProducingPlace::Initialize();
  CheckHolidayLoot();
}

void FlowerPatch::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  ProducingPlace::LoadConnections(reader, saveFileVersion);
  CheckHolidayLoot();
}

void FlowerPatch::CheckHolidayLoot() {
  if (HolidayHelper::CurrentHoliday() != Holiday::Christmas) return;
  Producer()->SetLoot(LootFactory::Create(EquipmentType::Snowball));
}

}  // namespace bw
