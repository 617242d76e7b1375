/*
 * Rolls what the people of a town are like: the gear of a new owner, and the gender, age,
 * difficulty, requirement and traits of a mate. A mate's difficulty comes from the town's level
 * and in turn drives its requirement and its number of traits, so it has to be rolled before them.
 * The rolls come from the shared game dice, and nothing is remembered here between calls.
 */
#include "places/towns/town_folk.h"

#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "characters/rig/character_rig.h"
#include "core/game_manager.h"
#include "engine/base/dice.h"
#include "loot/loot_factory.h"
#include "places/towns/town_type.h"

namespace bw {
namespace {

constexpr float kOwnerTributeChance = 0.4F;
constexpr float kOwnerItemChance = 0.75F;
constexpr int kOwnerItemDraws = 2;
constexpr int kHardAreaDifficulty = 2;

constexpr float kSameGenderChance = 0.1F;
// A few mates are young or old whatever the hero's age.
constexpr float kOddAgeChance = 0.05F;
constexpr int kYoungAge = 21;
constexpr int kOldAge = 60;
constexpr int kOddAgeSpread = 5;
constexpr int kAgeSpread = 10;
constexpr int kMinMateAge = 16;
constexpr int kMaxMateAge = 66;
// From this generation on a mate may also be easier than its town.
constexpr int kEasyMatesGeneration = 4;
constexpr int kMaxMateTraits = 2;

bool OneIn(int cases) { return Dice::Game().Range(0, cases) == 0; }

void Give(Hero& hero, const LootPtr& loot) {
  if (loot) hero.ReceiveLoot(loot);
}

// Mostly one of the town's own; now and then one from abroad, which is seldom a rare one.
EquipmentPtr RollOwnerTrait(const TownType& type) {
  // About 1 roll in 70 gets past both this test and the next, and asks for more than 0.
  if (!OneIn(7)) return type.RandomTrait();
  if (!OneIn(10)) return LootFactory::RandomTrait(0);
  return LootFactory::RandomTrait(OneIn(15) ? Dice::Game().Between(2, 3) : 1);
}

}  // namespace

void FolkColors::ApplyTo(Hero& hero) const {
  hero.SetHairColor(hair);
  hero.Rig()->SetSkinColor(skin);
}

void EquipOwner(Hero& owner, const TownType& type, const LootPtr& tribute, int areaDifficulty) {
  Dice& dice = Dice::Game();
  // The owner gets a copy, since the tribute passed in is the one the town's producer holds.
  if (dice.Chance(kOwnerTributeChance) && tribute) owner.ReceiveLoot(tribute->Copy());

  // From difficulty 2 on an owner has one or two traits; below that, one in four cases has a
  // single trait.
  const int traits = areaDifficulty >= kHardAreaDifficulty ? dice.Between(1, 2) : int{OneIn(4)};
  for (int i = 0; i < traits; ++i) Give(owner, RollOwnerTrait(type));

  for (int i = 0; i < kOwnerItemDraws; ++i) {
    // With two draws at 0.75, about 1 owner in 16 goes without an item.
    if (dice.Chance(kOwnerItemChance)) Give(owner, LootFactory::RandomItem(LootCategory::General, 0));
  }
}

Gender RollMateGender() {
  const Gender own = ThePlayer().GetGender();
  if (Dice::Game().Chance(kSameGenderChance)) return own;
  return own == Gender::Male ? Gender::Female : Gender::Male;
}

int RollMateAge() {
  Dice& dice = Dice::Game();
  const float roll = dice.Value();
  // Gives 16 to 26, and the old case below 55 to 65. Both lie within the limits for mates, so
  // neither is clamped.
  if (roll < kOddAgeChance) return kYoungAge + dice.Between(-kOddAgeSpread, kOddAgeSpread);
  if (roll > 1 - kOddAgeChance) return kOldAge + dice.Between(-kOddAgeSpread, kOddAgeSpread);
  // The hero's age counts as 60 at most, so a hero of 80 meets mates from 50 to 66, not only the
  // oldest.
  return ClampMateAge(std::min(ThePlayer().Life().Age(), kOldAge) + dice.Between(-kAgeSpread, kAgeSpread));
}

int ClampMateAge(int age) { return std::clamp(age, kMinMateAge, kMaxMateAge); }

int RollMateDifficulty(int townLevel, bool rare) {
  const int easiest = GameManager::Instance().CurrentGeneration() >= kEasyMatesGeneration ? -1 : 0;
  // From generation 4 on, a town of level 2 gives 1 to 3, and 2 to 4 for a rare mate, before the
  // upper limit applies.
  return std::clamp(townLevel + int{rare} + Dice::Game().Between(easiest, 1), 1, kMaxMateDifficulty);
}

LootPtr RollMateRequirement(TownCulture culture, int townLevel, int difficulty) {
  // The higher the level, the more seldom a mate strays from the town's culture: about 1 in 5 at
  // level 4.
  if (!OneIn(townLevel + 1)) return MateRequirementOf(culture, townLevel, difficulty);
  if (OneIn(11)) return LootFactory::Create(EquipmentType::Baby);
  return MateRequirementOf(TownCulture::Exploration, townLevel, difficulty);
}

LootPtr MateRequirementOf(TownCulture culture, int townLevel, int difficulty) {
  switch (culture) {
    case TownCulture::Combat:
      // Multiplies before it divides, so only the end result is rounded down: 1 * 3 * 7 / 2 gives
      // 10.
      return LootFactory::Create(StatBonusType::Strength, difficulty * (townLevel + 1) * 7 / 2);
    case TownCulture::Family:
    case TownCulture::Exploration:
      return LootFactory::Create(StatBonusType::Fame, difficulty * townLevel * 300);
    case TownCulture::Money:
      return LootFactory::Create(StatBonusType::Money, difficulty * (townLevel + 1) * 250);
    case TownCulture::Fame:
    case TownCulture::Wisdom: break;
  }
  // Fame and Wisdom end up here, where the town's level plays no part: difficulty 3 asks for 15.
  return LootFactory::Create(StatBonusType::Strength, difficulty * 5);
}

void GiveMateTraits(Hero& mate, const TownType& type, bool rare) {
  // Difficulty 1 gives 0 to 2 traits, and from 3 on it is always 2 rolls.
  const int traits = std::clamp(mate.MateDifficulty() + Dice::Game().Between(-1, 1), 0, kMaxMateTraits);
  for (int i = 0; i < traits; ++i)
    Give(mate, rare ? LootFactory::RandomTrait(int{OneIn(17)}) : type.RandomTrait());
}

}  // namespace bw
