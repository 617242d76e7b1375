#pragma once

namespace bw {

class Equipment;

// What a character's equipment lets it do. Numbers are summed over its four slots, and flags joined.
struct CharacterAbilities {
  void Add(const Equipment& equipment);

  int RepairValue = 0;
  bool WalkOnWater = false;
  bool WalkOnRocks = false;
  bool BlocksEnvironmentalDamage = false;
  float StealPercent = 0;
  float ItemStealPercent = 0;
  int NodeDamageValue = 0;
  float CombatRunFameDiscount = 0;
  float CombatWinFameBonus = 0;
  float GoldMineBonus = 0;
  float GraveStoneBonus = 0;
  int LifeStealValue = 0;
  float CombatKillFameBonus = 0;
  float ShopDiscount = 0;
  float MateDiscountPercent = 0;
  bool MapKnowledge = false;
  bool SummonAirship = false;
  float FarmGoldBonus = 0;
  float CritPercent = 0;
};

}  // namespace bw
