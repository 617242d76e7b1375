#pragma once

#include "loot/equipment.h"
#include "loot/loot_pack.h"
#include "loot/stat_bonus.h"

namespace bw {

class LootHost;

// The only maker of loot. It reads assets/data/loot when it is first used. A type that has no table there,
// and a draw that nothing fits, give null.
class LootFactory {
 public:
  static EquipmentPtr Create(EquipmentType type);
  static StatBonusPtr Create(StatBonusType type, int value);
  // A book comes with a random trait in it.
  static LootPackPtr Create(LootPackType type);
  static LootPackPtr CreateEmpty(LootPackType type);

  // The host lies nowhere until Node::AddLoot takes it.
  static LootHost& CreateHost(LootPtr loot);

  // Random draws. Both ends of a rarity range count, and General stands for one of the other categories.
  // The treasure of a forest, a grave or a patch of sand.
  static LootPtr RandomLoot(int rarity, bool allowMisses, bool haunted);
  // An item or, among the gifts, now and then a book.
  static LootPtr RandomItem(LootCategory category, int minRarity, int maxRarity);
  static LootPtr RandomItem(LootCategory category, int rarity) {
    return RandomItem(category, rarity, rarity);
  }
  static EquipmentPtr RandomTrait(LootCategory category, int minRarity, int maxRarity);
  static EquipmentPtr RandomTrait(int minRarity, int maxRarity);
  static EquipmentPtr RandomTrait(int rarity) { return RandomTrait(rarity, rarity); }

  // The looks of a type, for those who hold no loot.
  static const Sprite* GetIcon(StatBonusType type);
  static const Sprite* GetWorldIcon(StatBonusType type, int index);
  static const Sprite* GetIcon(EquipmentType type);
  static const Sprite* GetEquiptStrite(EquipmentType type, int index);
  static bool GetHideForearm(EquipmentType type);
  static bool GetShowsHair(EquipmentType type);

  // The record of one loot, which may be null.
  static void Save(const LootPtr& loot, BinaryWriter& writer);
  static LootPtr Load(BinaryReader& reader, int saveFileVersion);
};

}  // namespace bw
