#pragma once

#include <vector>

#include "loot/loot.h"

namespace bw {

// What every piece of one equipment type shares: a table of items.toml or traits.toml, named like the type.
// Each key is its field's name with a capital. Percentages and bonuses are fractions: 0.25 is a quarter.
struct EquipmentTemplate : LootTemplate {
  struct Look {
    std::string nameKey;
    std::string descriptionKey;
    const Sprite* worldIcon = nullptr;
    // An item has one; a trait has its headwear, then its body piece.
    std::vector<const Sprite*> equiptSprites;
  };

  explicit EquipmentTemplate(const Data& table);

  // The look for today's holiday.
  const Look& CurrentLook() const;

  EquipmentType type;
  int rarity = 0;

  // A holiday's keys start with its name ("HalloweenWorldIcon"); what they leave out is as usual.
  Look usualLook;
  Look halloweenLook;
  Look christmasLook;
  bool hideForearm = false;
  // Its headwear leaves the top of the head bare, as a wreath or a mask does.
  bool showsHair = false;

  // What it adds in combat.
  int minStrength = 0, maxStrength = 0;
  int minDamage = 0, maxDamage = 0;
  int minArmor = 0, maxArmor = 0;
  float strengthBonusPercent = 0;
  float damageBonusPercent = 0;
  // The ranges count only on a town or, for a monster, on a lair.
  bool activatesOnTownOnly = false;
  // More strength in the kinds of area that the flags name.
  int areaStrengthBuff = 0;
  bool activatesInForest = false, activatesInDesert = false, activatesInMeadow = false;
  bool activatesInIsland = false, activatesInSwamp = false, activatesInVolcano = false;

  // What it adds to its wearer's abilities.
  bool walkOnWater = false;
  bool walkOnRocks = false;
  bool blocksEnvironmentDamage = false;
  bool isKey = false;
  bool mapKnowledge = false;
  bool summonAirship = false;
  int repairValue = 0;
  int nodeDamageValue = 0;
  int lifeStealValue = 0;
  float mateDiscountPercent = 0;
  float shopDiscount = 0;
  float stealPercent = 0;
  float itemStealPercent = 0;
  float critPercent = 0;
  float combatWinFameBonus = 0;
  float combatRunFameDiscount = 0;
  float combatKillFameBonus = 0;
  float goldMineBonus = 0;
  float farmGoldBonus = 0;
  float graveStoneBonus = 0;
};

}  // namespace bw
