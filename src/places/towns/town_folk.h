#pragma once

#include "characters/character_types.h"
#include "engine/base/color.h"
#include "loot/loot_types.h"
#include "places/towns/town_culture.h"

// How the people of a town are drawn up: its owner and its mates.
namespace bw {

class Hero;
struct TownType;

inline constexpr int kMaxMateDifficulty = 6;

// The family likeness of a town's people.
struct FolkColors {
  void ApplyTo(Hero& hero) const;

  Color hair;
  Color skin;
};

// Hands a new owner some of the town's tribute, traits and items; more traits in a harder area.
void EquipOwner(Hero& owner, const TownType& type, const LootPtr& tribute, int areaDifficulty);

// Mostly the opposite of the hero's.
Gender RollMateGender();
// Mostly about the hero's.
int RollMateAge();
int ClampMateAge(int age);
int RollMateDifficulty(int townLevel, bool rare);
// The higher the town's level, the likelier its culture decides what is asked for.
LootPtr RollMateRequirement(TownCulture culture, int townLevel, int difficulty);
void GiveMateTraits(Hero& mate, const TownType& type, bool rare);

// What a mate who values `culture` asks of a suitor.
LootPtr MateRequirementOf(TownCulture culture, int townLevel, int difficulty);

}  // namespace bw
