/*
 * Builds the cards dealt to a new generation and holds the rules for flipping, hinting and rating
 * them. BuildDeck hands a recipe to a Dealer, which mixes fixed stat cards with traits of the
 * parents and the town, and falls back to a stat card where a trait may not be given. Cards come
 * out in a fixed order, and mixing them is left to ShuffleDeck. The dice are the only source of
 * chance, so the order in which they are rolled matters.
 */
#include "encounters/town/deck.h"

#include "engine/base/dice.h"
#include "engine/base/log.h"
#include "loot/loot_factory.h"

namespace bw {
namespace {

// These values are the row numbers of the tables below, so their order must match.
enum Size { kSmall, kMedium, kLarge };

// By size, then by band: later generations find more life, and stronger parents pass on more strength.
constexpr int kLifeValues[3][3] = {{1, 2, 3}, {5, 6, 7}, {10, 12, 13}};
constexpr std::array kLifeBandGenerations{10, 20};
constexpr int kStrengthValues[3][3] = {{1, 2, 3}, {3, 4, 5}, {7, 9, 11}};
constexpr std::array kStrengthBands{40, 100};
constexpr int kMoneyValues[3] = {200, 600, 1200};

constexpr int kElixirLargeCards = 5;
constexpr int kFirstGoldenGeneration = 7;
constexpr int kGoldenOdds = 18;

constexpr int kTutorialFlips = 5;
constexpr int kBaseFlips = 6;
constexpr int kYearsBeforeExtraFlips = 15;
constexpr int kYearsPerExtraFlip = 10;

// Counts the starts that are not above the value, so a start belongs to its own band. With {10,
// 20}, 9 gives 0, 10 and 19 give 1, and 20 gives 2.
auto BandOf(int value, const std::array<int, 2>& starts) {
  return std::ranges::upper_bound(starts, value) - starts.begin();
}

// Makes the cards of one recipe.
class Dealer {
 public:
  Dealer(const DeckRecipe& recipe, Dice& dice)
      : _recipe(recipe), _dice(dice), _hero(recipe.parents[0]), _mate(recipe.parents[1]) {}

  std::vector<LootPtr> Deal() const {
    // This gift on either parent replaces the whole deck, and no dice are rolled.
    if (EitherHolds(EquipmentType::Gift4)) return LifeOnly();

    // It is made ahead of the list because the second town card may repeat it.
    const LootPtr firstTownCard = FirstTownCard();
    // A braced list is evaluated from left to right, so the rolls inside FromTrait follow this
    // order. Moving a line can change the deck that the same dice give.
    return {Inherited(_hero.equipment[0], Strength(kSmall, _hero)),
            Inherited(_hero.equipment[1], Strength(kSmall, _hero)),
            Inherited(_mate.equipment[0], Life(kSmall)),
            Inherited(_mate.equipment[1], Life(kSmall)),
            Life(kSmall),
            Life(kSmall),
            Strength(kSmall, _hero),
            Strength(kMedium, _hero),
            Strength(kLarge, _hero),
            firstTownCard,
            SecondTownCard(firstTownCard),
            FromTrait(_hero.equipment[0], _hero),
            FromTrait(_hero.equipment[1], _hero),
            FromTrait(_mate.equipment[0], _mate),
            FromTrait(_mate.equipment[1], _mate),
            Life(kLarge),
            Life(kMedium),
            MoneyOr(kMedium, Strength(kSmall, _hero)),
            MoneyOr(kLarge, Life(kSmall)),
            MoneyOr(kSmall, Life(kSmall))};
  }

 private:
  bool EitherHolds(EquipmentType type) const {
    return std::ranges::count(_hero.equipment, type) + std::ranges::count(_mate.equipment, type) > 0;
  }

  LootPtr Life(Size size) const {
    return LootFactory::Create(StatBonusType::Lifespan,
                               kLifeValues[size][BandOf(_recipe.generation, kLifeBandGenerations)]);
  }
  static LootPtr Strength(Size size, const DeckParent& parent) {
    return LootFactory::Create(StatBonusType::Strength,
                               kStrengthValues[size][BandOf(parent.strength, kStrengthBands)]);
  }
  static LootPtr Damage() { return LootFactory::Create(StatBonusType::Damage, 1); }
  static LootPtr Money(Size size) { return LootFactory::Create(StatBonusType::Money, kMoneyValues[size]); }

  // The greedy leave their children no money.
  LootPtr MoneyOr(Size size, const LootPtr& fallback) const {
    // Either the recipe or a greedy parent is enough to block money.
    return _recipe.blockMoney || EitherHolds(EquipmentType::Greedy) ? fallback : Money(size);
  }

  std::vector<LootPtr> LifeOnly() const {
    std::vector<LootPtr> deck;
    // The last five cards are large. In generation 12, band 1, they give 12 years and the others
    // 6.
    for (int i = 0; i < kDeckSize; ++i)
      deck.push_back(Life(i < kDeckSize - kElixirLargeCards ? kMedium : kLarge));
    return deck;
  }

  LootPtr Inherited(EquipmentType trait, const LootPtr& fallback) const {
    // These two traits pass to a child only in a volcano. Elsewhere the fallback takes their
    // place.
    const bool needsVolcano = trait == EquipmentType::Chosen || trait == EquipmentType::Golden;
    if (trait == EquipmentType::None || _recipe.tutorial || (needsVolcano && !_recipe.inVolcano))
      return fallback;
    return LootFactory::Create(trait);
  }

  // Whether the town is large enough for its card number `card`, counted from 1, to be a trait.
  bool TownGivesTrait(int card) const { return _recipe.townLevel >= card && !_recipe.townTraits.empty(); }

  LootPtr FirstTownCard() const {
    if (_recipe.tutorial || !TownGivesTrait(1)) return Strength(kSmall, _hero);
    // Before generation 7 the test stops at its first half and rolls nothing.
    if (_recipe.generation >= kFirstGoldenGeneration && _dice.Range(0, kGoldenOdds) == 1) {
      Log::Info("Creating Golden Trait, lucky");
      return LootFactory::Create(EquipmentType::Golden);
    }
    return LootFactory::Create(_dice.Pick(_recipe.townTraits));
  }

  LootPtr SecondTownCard(const LootPtr& first) const {
    if (_recipe.tutorial) return Damage();
    // In a smaller town the first card is used again, and both places in the deck then share one
    // object.
    return TownGivesTrait(2) ? LootFactory::Create(_dice.Pick(_recipe.townTraits)) : first;
  }

  LootPtr FromTrait(EquipmentType trait, const DeckParent& parent) const {
    switch (trait) {
      case EquipmentType::LifeBlood: return Life(kLarge);
      case EquipmentType::RichBlood: return Money(kLarge);
      case EquipmentType::StrongBlood: return Strength(kLarge, parent);
      default: return Basic(parent);
    }
  }

  LootPtr Basic(const DeckParent& parent) const {
    switch (_dice.Range(0, EitherHolds(EquipmentType::Greedy) ? 3 : 4)) {
      case 0: return Life(kSmall);
      case 1: return Strength(kSmall, parent);
      // With a greedy parent or blocked money this becomes a small life card.
      case 2: return MoneyOr(kSmall, Life(kSmall));
      default: return Damage();
    }
  }

  // The recipe and dice are only referred to, so they must outlive the Dealer. BuildDeck uses it
  // within one expression.
  const DeckRecipe& _recipe;
  Dice& _dice;
  const DeckParent& _hero;
  const DeckParent& _mate;
};

int HintsOf(EquipmentType type) {
  switch (type) {
    case EquipmentType::Professor: return 10;
    case EquipmentType::Seer: return 4;
    case EquipmentType::LifeBlood:
    case EquipmentType::RichBlood:
    case EquipmentType::StrongBlood: return 1;
    default: return 0;
  }
}

// Gives the lowest value that counts as rare. Among the deck's life, strength and money cards,
// that is reached by the large ones in each band and not by the medium ones.
int RareFrom(StatBonusType stat) {
  switch (stat) {
    case StatBonusType::Fame: return 800;
    case StatBonusType::Lifespan: return 10;
    case StatBonusType::Strength: return 7;
    case StatBonusType::Damage:
    case StatBonusType::Armor: return 2;
    case StatBonusType::Money: return 1200;
    case StatBonusType::None: break;
  }
  // A bonus without a stat gets a limit that is out of reach in practice.
  return std::numeric_limits<int>::max();
}

}  // namespace

std::vector<LootPtr> BuildDeck(const DeckRecipe& recipe, Dice& dice) { return Dealer(recipe, dice).Deal(); }

void ShuffleDeck(std::vector<LootPtr>& deck, Dice& dice) {
  for (LootPtr& card : deck) std::swap(card, deck[dice.Index(deck)]);
}

int HintCount(const DeckRecipe& recipe) {
  int hints = 0;
  // Both parents' traits add up: a Professor and a Seer make 14 before the cap.
  for (const DeckParent& parent : recipe.parents) {
    for (const EquipmentType type : parent.equipment) hints += HintsOf(type);
  }
  return std::min(hints, kMaxFlips);
}

int FlipCount(int remainingLife, int townBonus, bool tutorial) {
  if (tutorial) return kTutorialFlips;
  // The max keeps a short life from costing flips. With 40 years left, 25 are spare, which adds 25
  // / 10 = 2 to the base of 6, before the town bonus and the cap.
  const int spareYears = std::max(remainingLife, kYearsBeforeExtraFlips) - kYearsBeforeExtraFlips;
  return std::min(kBaseFlips + spareYears / kYearsPerExtraFlip + townBonus, kMaxFlips);
}

bool IsLootTrait(const Loot& loot) { return dynamic_cast<const Equipment*>(&loot) != nullptr; }

bool IsLootRare(const Loot& loot) {
  // Equipment is judged by its rarity alone. Loot that is neither equipment nor a stat bonus is
  // not rare.
  if (const auto* equipment = dynamic_cast<const Equipment*>(&loot)) return equipment->Rarity() > 1;
  const auto* bonus = dynamic_cast<const StatBonus*>(&loot);
  return bonus && bonus->Value() >= RareFrom(bonus->Type());
}

}  // namespace bw
