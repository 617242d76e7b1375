/*
 * Folds a piece of equipment into running totals. Nothing here takes a piece out again, so after a
 * loss the totals have to be built anew.
 */
#include "characters/character_abilities.h"

#include "loot/equipment.h"

namespace bw {

void CharacterAbilities::Add(const Equipment& equipment) {
  const EquipmentTemplate& piece = equipment.Template();
  RepairValue += piece.repairValue;
  // Once one piece has set a flag, a later piece without it leaves it set.
  WalkOnWater |= piece.walkOnWater;
  WalkOnRocks |= piece.walkOnRocks;
  BlocksEnvironmentalDamage |= piece.blocksEnvironmentDamage;
  // Plain sums without an upper limit: 10 and 15 make 25.
  StealPercent += piece.stealPercent;
  ItemStealPercent += piece.itemStealPercent;
  // The total starts from the character's own node damage, which its constructor puts in: 2 of its
  // own and a piece with 3 make 5.
  NodeDamageValue += piece.nodeDamageValue;
  CombatRunFameDiscount += piece.combatRunFameDiscount;
  CombatWinFameBonus += piece.combatWinFameBonus;
  GoldMineBonus += piece.goldMineBonus;
  GraveStoneBonus += piece.graveStoneBonus;
  LifeStealValue += piece.lifeStealValue;
  CombatKillFameBonus += piece.combatKillFameBonus;
  ShopDiscount += piece.shopDiscount;
  MateDiscountPercent += piece.mateDiscountPercent;
  MapKnowledge |= piece.mapKnowledge;
  SummonAirship |= piece.summonAirship;
  FarmGoldBonus += piece.farmGoldBonus;
  CritPercent += piece.critPercent;
}

}  // namespace bw
