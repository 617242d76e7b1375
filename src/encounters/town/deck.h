#pragma once

#include <array>
#include <vector>

#include "loot/loot_types.h"

// What the cards of the mating game hold.
namespace bw {

class Dice;

inline constexpr int kDeckSize = 20;
// Two cards always stay face down.
inline constexpr int kMaxFlips = 18;

struct DeckParent {
  int strength = 0;
  // The two traits, then the two items; None for an empty slot.
  std::array<EquipmentType, 4> equipment{};
};

// Everything that a deal depends on.
struct DeckRecipe {
  // The retiring hero, then the mate.
  std::array<DeckParent, 2> parents;
  int generation = 1;
  int townLevel = 0;
  std::vector<EquipmentType> townTraits;
  bool inVolcano = false;
  bool tutorial = false;
  bool blockMoney = false;
};

// The kDeckSize cards, not yet shuffled.
std::vector<LootPtr> BuildDeck(const DeckRecipe& recipe, Dice& dice);
void ShuffleDeck(std::vector<LootPtr>& deck, Dice& dice);

// How many cards show their kind before they are turned.
int HintCount(const DeckRecipe& recipe);
// How many cards may be turned, for a hero who retires with that many years to spare.
int FlipCount(int remainingLife, int townBonus, bool tutorial);

bool IsLootTrait(const Loot& loot);
bool IsLootRare(const Loot& loot);

}  // namespace bw
