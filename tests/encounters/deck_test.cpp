/*
 * Builds town decks from recipes and compares them card by card with short words. Spell turns a
 * card into its word and Deal does so for a whole deck, from a seed that makes the result
 * repeatable. Cards drawn at random are left out of the exact comparison; their conditions are
 * tested by counting over many seeds. The last test covers the number of hints and flips.
 */
#include "encounters/town/deck.h"

#include <fmt/format.h>

#include "engine/base/dice.h"
#include "loot/loot_factory.h"
#include "support/game_test.h"

namespace bw {
namespace {

using DeckTest = AppTest;

// "Seer" for a trait; "L5", "S3", "D1" or "M200" for life, strength, damage or money.
std::string Spell(const LootPtr& card) {
  // A card that is no StatBonus is taken to be Equipment without a further check, so a third kind
  // of loot would need its own branch here. The letter is the first one of the stat's name.
  const auto bonus = std::dynamic_pointer_cast<StatBonus>(card);
  if (!bonus) return std::string(EnumName(std::dynamic_pointer_cast<Equipment>(card)->Type()));
  return fmt::format("{}{}", EnumName(bonus->Type()).front(), bonus->Value());
}

std::vector<std::string> Deal(const DeckRecipe& recipe, int seed = 1) {
  Dice dice(seed);
  std::vector<std::string> cards;
  for (const LootPtr& card : BuildDeck(recipe, dice)) cards.push_back(Spell(card));
  return cards;
}

TEST_F(DeckTest, HoldsWhatTheParentsAndTheTownGive) {
  using enum EquipmentType;
  // A "?" is a card that is drawn at random.
  const std::pair<DeckRecipe, std::string> cases[] = {
      {{}, "S1 S1 L1 L1 L1 L1 S1 S3 S7 S1 S1 ? ? ? ? L10 L5 M600 M1200 M200"},
      {{.parents = {{{40, {Seer, LifeBlood}}, {100, {StrongBlood, RichBlood}}}}, .generation = 10},
       "Seer LifeBlood StrongBlood RichBlood L2 L2 S2 S4 S9 S2 S2 ? L12 S11 M1200 L12 L6 M600 M1200 M200"},
      {{.parents = {{{100, {Greedy}}, {5, {RichBlood}}}}, .generation = 20},
       "Greedy S3 RichBlood L3 L3 L3 S3 S5 S11 S3 S3 ? ? M1200 ? L13 L7 S3 L3 L3"},
      {{.parents = {{{5, {Golden, Chosen}}}}, .townLevel = 1, .townTraits = {Hunter}},
       "S1 S1 L1 L1 L1 L1 S1 S3 S7 Hunter Hunter ? ? ? ? L10 L5 M600 M1200 M200"},
      {{.parents = {{{5, {Golden, Chosen}}}}, .inVolcano = true},
       "Golden Chosen L1 L1 L1 L1 S1 S3 S7 S1 S1 ? ? ? ? L10 L5 M600 M1200 M200"},
      {{.parents = {{{5, {Seer}}}},
        .townLevel = 2,
        .townTraits = {Hunter},
        .tutorial = true,
        .blockMoney = true},
       "S1 S1 L1 L1 L1 L1 S1 S3 S7 S1 D1 ? ? ? ? L10 L5 S1 L1 L1"},
      {{.parents = {{{5, {Seer}}, {5, {None, None, Gift4}}}}},
       "L5 L5 L5 L5 L5 L5 L5 L5 L5 L5 L5 L5 L5 L5 L5 L10 L10 L10 L10 L10"}};
  // Position counts as well as content. The plain life cards, for instance, read L1, L2 and L3 for
  // the generations 0, 10 and 20, always from the same places in the deck.
  for (const auto& [recipe, expected] : cases) {
    const auto cards = Deal(recipe);
    // The size is asserted first because the loop below indexes the cards up to kDeckSize.
    ASSERT_EQ(cards.size(), kDeckSize);
    std::istringstream words(expected);
    for (int i = 0; i < kDeckSize; ++i) {
      std::string word;
      words >> word;
      if (word != "?") EXPECT_EQ(cards[i], word) << "card " << i << " of " << expected;
    }
  }
}

// A small town has one gift for its two cards, so turning both gives it twice.
TEST_F(DeckTest, ASmallTownPutsOneGiftOnBothItsCards) {
  // The town's cards lie at indexes 9 and 10, where Hunter stands twice in the table above.
  constexpr int kFirstTownCard = 9;
  for (const int level : {0, 1, 2}) {
    Dice dice(3);
    const auto deck = BuildDeck({.townLevel = level, .townTraits = {EquipmentType::Hunter}}, dice);
    // This compares pointers, not contents: below level 2 both places hold the very same object,
    // while from level 2 on there are two separate ones.
    EXPECT_EQ(deck[kFirstTownCard] == deck[kFirstTownCard + 1], level < 2) << level;
  }
}

TEST_F(DeckTest, RandomCardsKeepToTheirConditions) {
  using enum EquipmentType;
  // Counts the decks, out of 360 seeds, that hold the card at least once. Several copies in one
  // deck count as one.
  const auto dealsWith = [](const DeckRecipe& recipe, const std::string& card) {
    int deals = 0;
    for (int seed = 0; seed < 360; ++seed) deals += std::ranges::count(Deal(recipe, seed), card) > 0;
    return deals;
  };
  EXPECT_EQ(dealsWith({.generation = 6, .townLevel = 1, .townTraits = {Hunter}}, "Golden"), 0);
  // About one deck in eighteen should hold it, and 360 / 18 = 20. The seeds are fixed, so the wide
  // margin allows for the luck of these seeds, not for changes between runs.
  EXPECT_NEAR(dealsWith({.generation = 7, .townLevel = 1, .townTraits = {Hunter}}, "Golden"), 20, 12);
  EXPECT_EQ(dealsWith({.generation = 7, .townTraits = {Hunter}}, "Golden"), 0);
  EXPECT_EQ(dealsWith({.blockMoney = true}, "M200"), 0);
  EXPECT_EQ(dealsWith({.parents = {{{5, {Greedy}}}}}, "M200"), 0);
}

TEST_F(DeckTest, OnlyTheLargeCardsOfAPlainDeckAreRare) {
  Dice dice(1);
  std::vector<std::string> rare;
  for (const LootPtr& card : BuildDeck({}, dice)) {
    // The rare cards are collected in deck order, so the expected list depends on that order too.
    if (IsLootRare(*card)) rare.push_back(Spell(card));
  }
  EXPECT_EQ(rare, (std::vector<std::string>{"S7", "L10", "M1200"}));
}

TEST(Deck, HintsAndFlipsAddUpToALimit) {
  using enum EquipmentType;
  EXPECT_EQ(HintCount({.parents = {{{5, {Professor, Seer}}, {5, {RichBlood}}}}}), 15);
  // Two Professors together would pass the limit, so the count stops at kMaxFlips.
  EXPECT_EQ(HintCount({.parents = {{{5, {Professor}}, {5, {Professor}}}}}), kMaxFlips);

  // Short lives still get 6 flips, and the step to 7 lies between 24 and 25. A bonus is added on
  // top, but 14 + 8 is cut to 18.
  const std::tuple<int, int, int> cases[] = {{1, 0, 6},   {24, 0, 6}, {25, 0, 7},
                                             {95, 0, 14}, {14, 2, 8}, {95, 8, 18}};
  for (const auto& [life, bonus, flips] : cases) EXPECT_EQ(FlipCount(life, bonus, false), flips) << life;
  // With the last argument set, neither life nor bonus matters here, and the count is 5.
  EXPECT_EQ(FlipCount(95, 8, true), 5);
}

}  // namespace
}  // namespace bw
