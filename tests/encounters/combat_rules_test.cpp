/*
 * Checks the arithmetic of combat with plain numbers: predictions, fame, random rolls, spoils and
 * the buffs of equipment. Fixed results are compared in tables, while random ones go through
 * Outcomes, which gathers the distinct values of many rolls. Only the buff test needs the app
 * fixture.
 */
#include "encounters/combat/combat_rules.h"

#include <set>

#include "characters/character_abilities.h"
#include "engine/base/dice.h"
#include "loot/loot_factory.h"
#include "support/game_test.h"

namespace bw {
namespace {

// Two hundred rolls from one seeded Dice give the same set on each run. Comparing whole sets
// catches a value outside the range as well as one that never comes up.
template <typename Roll>
std::set<int> Outcomes(Roll roll) {
  Dice dice(1);
  std::set<int> outcomes;
  for (int i = 0; i < 200; ++i) outcomes.insert(roll(dice));
  return outcomes;
}

TEST(CombatRules, PredictionFollowsTheRatioOfStrengths) {
  using enum Prediction;
  // The bounds lie at twice the enemy's strength and at three quarters of it: 80 and 30 against 40
  // just reach them, 79 and 29 just miss. Two zeros count as Easy.
  const std::tuple<int, int, Prediction> cases[] = {{80, 40, Easy},   {79, 40, Caution}, {30, 40, Caution},
                                                    {29, 40, Danger}, {0, 0, Easy},      {-3, 5, Danger}};
  for (const auto& [hero, enemy, expected] : cases) EXPECT_EQ(Predict(hero, enemy), expected) << hero;
}

TEST(CombatRules, FleeingCostsATenthOfTheFameAndNeverPays) {
  // The loss is rounded up: 12.5 costs 13, and half of it, 6.25, costs 7. A discount above 1 gives
  // 0, not a gain.
  const std::tuple<int, float, int> cases[] = {{125, 0, -13}, {125, 0.5F, -7}, {100, 0, -10},
                                               {0, 0, 0},     {125, 1, 0},     {125, 2, 0}};
  for (const auto& [fame, discount, change] : cases)
    EXPECT_EQ(FleeFameChange(fame, discount), change) << fame;
}

TEST(CombatRules, RollsCoverTheirRanges) {
  EXPECT_EQ(Outcomes([](Dice& dice) { return RollStrength(2, dice); }), (std::set{0, 1, 2}));
  EXPECT_EQ(Outcomes([](Dice& dice) { return RollStrength(-4, dice); }), std::set{0});
  // The first number is an exclusive bound and the second an inclusive one: 3 allows at most 2,
  // while a second number of 1 allows at most 1.
  EXPECT_EQ(Outcomes([](Dice& dice) { return RollToLose(3, 30, dice); }), (std::set{0, 1, 2}));
  EXPECT_EQ(Outcomes([](Dice& dice) { return RollToLose(30, 1, dice); }), (std::set{0, 1}));
  EXPECT_EQ(Outcomes([](Dice& dice) { return RollToLose(0, 5, dice); }), std::set{0});
  // A lead of 50 is always critical and one of 49 never is, unless a chance is given as the third
  // number.
  EXPECT_EQ(Outcomes([](Dice& dice) { return RollCritical(90, 40, 0, dice); }), std::set{1});
  EXPECT_EQ(Outcomes([](Dice& dice) { return RollCritical(89, 40, 0, dice); }), std::set{0});
  EXPECT_EQ(Outcomes([](Dice& dice) { return RollCritical(2, 1, 0.5F, dice); }), (std::set{0, 1}));
}

TEST(CombatRules, SpoilsAreRoundedToEven) {
  const CharacterAbilities famous{.CombatWinFameBonus = 0.25F, .CombatKillFameBonus = 0.5F};
  EXPECT_EQ(FameReward({.strength = 20}, {}), 200);
  EXPECT_EQ(FameReward({.strength = 20, .isBoss = true}, {}), 400);
  EXPECT_EQ(FameReward({.strength = 20}, famous), 250);
  // The bonuses are added before they are applied: 200 * (1 + 0.25 + 0.5) = 350. Applied in turn
  // they would give 375.
  EXPECT_EQ(FameReward({.strength = 20, .killed = true}, famous), 350);

  // Halves go to the even number, so 0.5 becomes 0, while 1.5 and 2.5 both become 2. A share above
  // 1 takes no more than there is.
  const std::tuple<int, float, int> thefts[] = {{1, 0.5F, 0}, {3, 0.5F, 2}, {5, 0.5F, 2}, {40, 1.5F, 40}};
  for (const auto& [money, share, stolen] : thefts) EXPECT_EQ(StolenMoney(money, share), stolen) << money;
}

using BuffTest = AppTest;

TEST_F(BuffTest, RangesDependOnTheWearerAndThePlace) {
  using enum StatBonusType;
  // The baby is of no use in a fight, which makes it a blank to fill in.
  EquipmentTemplate piece = LootFactory::Create(EquipmentType::Baby)->Template();
  // The template is a copy, so these changes do not reach the piece it came from.
  piece.minDamage = 2;
  piece.maxDamage = 4;
  piece.damageBonusPercent = 0.5F;
  piece.minStrength = piece.maxStrength = 3;
  piece.strengthBonusPercent = 0.2F;
  piece.areaStrengthBuff = 10;
  piece.activatesInSwamp = true;

  // Half of 5 is 2.5, rounded up to 3 and added to both ends of 2 to 4.
  EXPECT_EQ(BuffOf(piece, Damage, {.damage = 5}), (BuffRange{5, 7}));
  // A fifth of 42 is 8.4, rounded up to 9, and for strength it raises only the upper end: 3 to 12.
  // The swamp then adds 10 to both ends.
  EXPECT_EQ(BuffOf(piece, Strength, {.strength = 42, .area = AreaKind::Desert}), (BuffRange{3, 12}));
  EXPECT_EQ(BuffOf(piece, Strength, {.strength = 42, .area = AreaKind::Swamp}), (BuffRange{13, 22}));
  EXPECT_EQ(BuffOf(piece, Armor, {}), BuffRange{});

  piece.activatesOnTownOnly = true;
  EXPECT_EQ(BuffOf(piece, Damage, {}), BuffRange{});
  EXPECT_EQ(BuffOf(piece, Damage, {.atHome = true}), (BuffRange{2, 4}));
}

}  // namespace
}  // namespace bw
