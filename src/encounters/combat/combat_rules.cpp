/*
 * Works out the numbers of a fight without changing any character: the prediction, the rolls, the
 * equipment bonuses, the wound, the fame and the stolen money. Random results come from the Dice
 * passed in. Leads, wounds and fame are computed in 64 bits, so that extreme values do not
 * overflow an int.
 */
#include "encounters/combat/combat_rules.h"

#include "characters/character_abilities.h"
#include "engine/base/dice.h"
#include "loot/equipment_template.h"

namespace bw {
namespace {

constexpr double kEasyRatio = 2;
constexpr double kCautionRatio = 0.75;
constexpr float kFleeFameShare = 0.1F;
constexpr int kFamePerStrength = 10;
constexpr int kBossFame = 200;

float Share(int amount, float share) { return static_cast<float>(amount) * share; }

int ShareRoundedUp(int amount, float share) { return RoundToInt(std::ceil(Share(amount, share))); }

bool ActivatesIn(const EquipmentTemplate& equipment, AreaKind area) {
  // Volcano leaves the switch for the return below it, so that the function ends in a value on
  // every path.
  switch (area) {
    case AreaKind::Forest: return equipment.activatesInForest;
    case AreaKind::Meadow: return equipment.activatesInMeadow;
    case AreaKind::Desert: return equipment.activatesInDesert;
    case AreaKind::Island: return equipment.activatesInIsland;
    case AreaKind::Swamp: return equipment.activatesInSwamp;
    case AreaKind::Volcano: break;
  }
  return equipment.activatesInVolcano;
}

}  // namespace

Prediction Predict(int playerStrength, int enemyStrength) {
  // Against an enemy of 10, a hero of 20 or more is Easy, 8 to 19 is Caution, and 7 or less is
  // Danger.
  if (enemyStrength <= 0 || playerStrength >= kEasyRatio * enemyStrength) return Prediction::Easy;
  return playerStrength >= kCautionRatio * enemyStrength ? Prediction::Caution : Prediction::Danger;
}

int FleeFameChange(int fame, float discount) {
  // Both steps round toward the larger loss: fame 95 gives -9.5, so -10, and a discount of 0.25
  // leaves -7.5, so -8. The cap at zero keeps a discount above 1 from turning flight into a gain.
  const float full = std::floor(Share(fame, -kFleeFameShare));
  return std::min(RoundToInt(std::floor(full - full * discount)), 0);
}

BuffRange BuffOf(const EquipmentTemplate& equipment, StatBonusType stat, const BuffWearer& wearer) {
  if (equipment.activatesOnTownOnly && !wearer.atHome) return {};
  switch (stat) {
    case StatBonusType::Armor: return {equipment.minArmor, equipment.maxArmor};
    case StatBonusType::Damage: {
      // The share rounds up and moves both ends: damage 7 at 0.25 adds 2, so 1 to 3 becomes 3 to
      // 5.
      const int bonus = ShareRoundedUp(wearer.damage, equipment.damageBonusPercent);
      return {SaturatingAdd(equipment.minDamage, bonus), SaturatingAdd(equipment.maxDamage, bonus)};
    }
    case StatBonusType::Strength: {
      const int local = wearer.area && ActivatesIn(equipment, *wearer.area) ? equipment.areaStrengthBuff : 0;
      const int bonus = ShareRoundedUp(wearer.strength, equipment.strengthBonusPercent);
      return {equipment.minStrength + local, SaturatingAdd(equipment.maxStrength + local, bonus)};
    }
    default: return {};
  }
}

int RollStrength(int strength, Dice& dice) { return dice.Between(0, std::max(strength, 0)); }

int RollToLose(int playerStrength, int enemyStrength, Dice& dice) {
  // The upper bound is excluded: hero 8 against enemy 5 gives 0 to 5, while hero 4 against enemy 9
  // gives 0 to 3.
  return dice.Range(0, std::min(playerStrength, SaturatingAdd(enemyStrength, 1)));
}

bool RollCritical(int winnerTotal, int loserTotal, float critPercent, Dice& dice) {
  // A lead of 50 settles it without the dice: 70 against 20 is critical, 69 against 20 is left to
  // chance.
  return std::int64_t{winnerTotal} - loserTotal >= kCriticalMargin || dice.Chance(critPercent);
}

int Wound(int damage, int armor) { return std::max(Saturate(std::int64_t{damage} - armor), 0); }

int FameReward(const Defeated& loser, const CharacterAbilities& winner) {
  // Both bonuses are shares of this base and do not compound: a killed boss of strength 12 is
  // worth 320, and bonuses of 0.25 and 0.5 add 80 and 160, so 560.
  const int base = Saturate(std::int64_t{loser.strength} * kFamePerStrength + (loser.isBoss ? kBossFame : 0));
  const int winBonus = RoundToInt(Share(base, winner.CombatWinFameBonus));
  const int killBonus = loser.killed ? RoundToInt(Share(base, winner.CombatKillFameBonus)) : 0;
  return Saturate(std::int64_t{base} + winBonus + killBonus);
}

int StolenMoney(int money, float stealPercent) {
  // The cap matters for a share above 1: 50 at 1.5 would come to 75, but only 50 can be taken.
  return std::min(RoundToInt(Share(money, stealPercent)), money);
}

}  // namespace bw
