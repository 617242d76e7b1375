/*
 * Fills an equipment template from one data table and picks which of its three looks applies
 * today. The usual look is read first, from keys without a prefix, and serves as the default for
 * both holiday looks, so a holiday table needs to name just what differs. The combat values and
 * abilities have no holiday variants.
 */
#include "loot/equipment_template.h"

#include "core/holiday.h"
#include "engine/storage/data.h"

namespace bw {
namespace {

// `look` comes in by value, already holding the defaults, and goes out with whatever the table
// overrides. With the prefix "Halloween" the icon is sought under "HalloweenWorldIcon"; without
// that key the usual icon stays.
EquipmentTemplate::Look ReadLook(const Data& table, const std::string& prefix, EquipmentTemplate::Look look) {
  table.Read(prefix + "NameKey", look.nameKey);
  table.Read(prefix + "DescriptionKey", look.descriptionKey);
  table.Read(prefix + "WorldIcon", look.worldIcon);
  table.Read(prefix + "EquiptSprites", look.equiptSprites);
  return look;
}

}  // namespace

// Members are initialized in the order of their declaration, not of this list, so usualLook must
// stay declared before the two looks that copy it. Its own defaults are the name and description
// keys that the LootTemplate base has already built from the table's key.
EquipmentTemplate::EquipmentTemplate(const Data& table)
    : LootTemplate(table),
      type(table.KeyAs<EquipmentType>()),
      usualLook(ReadLook(table, "", {.nameKey = nameKey, .descriptionKey = descriptionKey})),
      halloweenLook(ReadLook(table, "Halloween", usualLook)),
      christmasLook(ReadLook(table, "Christmas", usualLook)) {
  table.Read("Rarity", rarity);
  table.Read("HideForearm", hideForearm);
  table.Read("ShowsHair", showsHair);

  table.Read("MinStrength", minStrength);
  table.Read("MaxStrength", maxStrength);
  table.Read("MinDamage", minDamage);
  table.Read("MaxDamage", maxDamage);
  table.Read("MinArmor", minArmor);
  table.Read("MaxArmor", maxArmor);
  table.Read("StrengthBonusPercent", strengthBonusPercent);
  table.Read("DamageBonusPercent", damageBonusPercent);
  table.Read("ActivatesOnTownOnly", activatesOnTownOnly);
  table.Read("AreaStrengthBuff", areaStrengthBuff);
  table.Read("ActivatesInForest", activatesInForest);
  table.Read("ActivatesInDesert", activatesInDesert);
  table.Read("ActivatesInMeadow", activatesInMeadow);
  table.Read("ActivatesInIsland", activatesInIsland);
  table.Read("ActivatesInSwamp", activatesInSwamp);
  table.Read("ActivatesInVolcano", activatesInVolcano);

  table.Read("WalkOnWater", walkOnWater);
  table.Read("WalkOnRocks", walkOnRocks);
  table.Read("BlocksEnvironmentDamage", blocksEnvironmentDamage);
  table.Read("IsKey", isKey);
  table.Read("MapKnowledge", mapKnowledge);
  table.Read("SummonAirship", summonAirship);
  table.Read("RepairValue", repairValue);
  table.Read("NodeDamageValue", nodeDamageValue);
  table.Read("LifeStealValue", lifeStealValue);
  table.Read("MateDiscountPercent", mateDiscountPercent);
  table.Read("ShopDiscount", shopDiscount);
  table.Read("StealPercent", stealPercent);
  table.Read("ItemStealPercent", itemStealPercent);
  table.Read("CritPercent", critPercent);
  table.Read("CombatWinFameBonus", combatWinFameBonus);
  table.Read("CombatRunFameDiscount", combatRunFameDiscount);
  table.Read("CombatKillFameBonus", combatKillFameBonus);
  table.Read("GoldMineBonus", goldMineBonus);
  table.Read("FarmGoldBonus", farmGoldBonus);
  table.Read("GraveStoneBonus", graveStoneBonus);
}

// The holiday is asked for on each call, so the result can differ between two calls. The reference
// points into this template and stays valid as long as the template does.
const EquipmentTemplate::Look& EquipmentTemplate::CurrentLook() const {
  switch (HolidayHelper::CurrentHoliday()) {
    case Holiday::Halloween: return halloweenLook;
    case Holiday::Christmas: return christmasLook;
    default: return usualLook;
  }
}

}  // namespace bw
