/*
 * Checks how loot is made, drawn at random, pictured and saved, through the static calls of
 * LootFactory. Random draws are repeated kDraws times and judged by what turns up, while saved
 * loot is compared as raw bytes that go out through Saved and come back through Loaded. Those byte
 * strings fix the format: the first byte is the kind of record (0 nothing, 1 stat bonus, 2
 * equipment, 3 pack), and a pack holds further records of the same form.
 */
#include "loot/loot_factory.h"

#include <map>
#include <set>

#include "engine/storage/binary.h"
#include "engine/text/localization.h"
#include "support/game_test.h"

namespace bw {
namespace {

using namespace std::string_literals;

constexpr int kDraws = 3000;

using LootFactoryTest = AppTest;

std::string Saved(const LootPtr& loot) {
  BinaryWriter writer;
  LootFactory::Save(loot, writer);
  return writer.Bytes();
}

// Reading must stop exactly at the last byte, so a loader that leaves bytes over fails here even
// if the loot it returns looks right. When Load throws, that check is not reached.
LootPtr Loaded(const std::string& bytes, int version = 7) {
  BinaryReader reader(bytes);
  LootPtr loot = LootFactory::Load(reader, version);
  EXPECT_TRUE(reader.AtEnd());
  return loot;
}

// The cast to a reference throws std::bad_cast if the loot is of another kind, which fails the
// test by itself. The loot must not be null, since it is dereferenced first.
template <typename Kind>
Kind& As(const LootPtr& loot) {
  return dynamic_cast<Kind&>(*loot);
}

TEST_F(LootFactoryTest, EveryTypeHasItsWordsAndItsPicture) {
  for (const EquipmentType type : kEnumValues<EquipmentType>) {
    if (type == EquipmentType::None) continue;
    const EquipmentPtr equipment = LootFactory::Create(type);
    ASSERT_TRUE(equipment);
    EXPECT_NE(equipment->GetName(), equipment->GetDescription());
    EXPECT_TRUE(equipment->WorldIcon());
  }
  EXPECT_EQ(LootFactory::Create(StatBonusType::Money, 1250)->GetDescription(), "1,250 gold.");
  EXPECT_FALSE(LootFactory::Create(EquipmentType::None));
  EXPECT_TRUE(TakeProblem("Equipment of type 'None' not found."));
}

TEST_F(LootFactoryTest, IconsGrowWithTheAmount) {
  using enum StatBonusType;
  const std::tuple<StatBonusType, int, int> cases[] = {
      {Lifespan, -3, 0}, {Lifespan, 3, 1}, {Lifespan, 21, 2}, {Strength, 5, 0},
      {Strength, 11, 2}, {Damage, 0, 1},   {Damage, 2, 2},    {Money, 400, 0},
      {Money, 800, 1},   {Money, 801, 2},  {Fame, 9000, 0}};
  for (const auto& [type, value, index] : cases) {
    EXPECT_EQ(StatIconIndex(type, value), index) << EnumName(type) << " " << value;
  }

  const LootPackPtr grave = LootFactory::Create(LootPackType::Gravestone);
  EXPECT_EQ(grave->WorldIcon()->name, "stats/gravestone_small");
  // If the new grave holds the 200 to 749 gold expected of a filled one further down, 601 more
  // makes at least 801, the amount at which Money reaches its largest icon above.
  grave->GetLoot().push_back(LootFactory::Create(Money, 601));
  EXPECT_EQ(grave->WorldIcon()->name, "stats/gravestone_large");
}

class HalloweenLootTest : public AppTest {
 protected:
  HalloweenLootTest() : AppTest({.today = {2026, 10, 31}}) {}
};

TEST_F(HalloweenLootTest, AHolidayLookFallsBackKeyByKey) {
  const EquipmentPtr club = LootFactory::Create(EquipmentType::Club1);
  EXPECT_EQ(club->CalloutIcon()->name, "loot/club1_halloween");
  EXPECT_EQ(LootFactory::GetEquiptStrite(club->Type(), 1)->name, "worn/club1_halloween");
  // The club has a holiday picture but no holiday text, so the ordinary description is used.
  // Sword1 has no holiday picture and keeps its plain one.
  EXPECT_EQ(club->GetDescription(), Localize("Loot/Club1 Description"));
  EXPECT_EQ(LootFactory::GetIcon(EquipmentType::Sword1)->name, "loot/sword1");
}

TEST_F(LootFactoryTest, DrawsKeepToTheirRarityAndCategory) {
  std::set<LootPackType> books;
  for (int i = 0; i < kDraws; ++i) {
    // Cycles through 0, 1 and 2, so each rarity is drawn a thousand times.
    const int rarity = i % 3;
    const EquipmentPtr trait = LootFactory::RandomTrait(LootCategory::General, rarity, rarity);
    ASSERT_TRUE(trait && trait->IsTrait() && trait->Rarity() == rarity);
    ASSERT_NE(trait->Category(), LootCategory::Gift);

    const LootPtr ware = LootFactory::RandomItem(LootCategory::General, rarity);
    if (const auto book = std::dynamic_pointer_cast<LootPack>(ware)) {
      books.insert(book->Type());
      ASSERT_EQ(book->GetLoot().size(), 1U);
      // Compares two truth values: a trait of rarity 0 must come in Book2, and any other rarity
      // must not.
      ASSERT_EQ(As<Equipment>(book->GetLoot()[0]).Rarity() == 0, book->Type() == LootPackType::Book2);
    } else {
      ASSERT_TRUE(!As<Equipment>(ware).IsTrait() && As<Equipment>(ware).Rarity() == rarity);
    }
  }
  // Demands that both kinds of book turned up during the draws and that no third kind did.
  EXPECT_EQ(books, (std::set{LootPackType::Book2, LootPackType::Book3}));

  EXPECT_FALSE(LootFactory::RandomTrait(LootCategory::Item, 7, 9));
  EXPECT_TRUE(TakeProblem("No equipment found in category 'Item' with rarity between 7 and 9."));
}

TEST_F(LootFactoryTest, TreasureComesInItsAmountsAndShares) {
  std::map<StatBonusType, std::set<int>> amounts;
  int gold = 0;
  for (int i = 0; i < kDraws; ++i) {
    const auto bonus = std::dynamic_pointer_cast<StatBonus>(LootFactory::RandomLoot(2, true, false));
    if (!bonus) continue;
    amounts[bonus->Type()].insert(bonus->Value());
    gold += bonus->Value() == 1000;
  }
  using enum StatBonusType;
  EXPECT_EQ(amounts, (decltype(amounts){{Fame, {600}}, {Lifespan, {4, 5, 6, 7}}, {Money, {0, 1000}}}));
  // Half of the draws times 11/12 is 1375 out of 3000. For independent draws the standard
  // deviation is about 27, so a margin of 100 leaves room for chance; it has to be reconsidered if
  // kDraws changes.
  EXPECT_NEAR(gold, kDraws * 0.5 * 11 / 12, 100);
  EXPECT_EQ(As<StatBonus>(LootFactory::RandomLoot(2, true, /*haunted=*/true)).Value(), -3);
}

TEST_F(LootFactoryTest, RecordsKeepTheirBytes) {
  const LootPackPtr book = LootFactory::CreateEmpty(LootPackType::Book3);
  book->GetLoot() = {LootFactory::Create(EquipmentType::Warrior2), nullptr};
  // Amounts take two bytes, low byte first: -3 is 0xfffd and becomes fd ff, while 40000 is held to
  // 32767 and becomes ff 7f. The book is kind 3, type 4, two entries, then equipment 0x60 and a 0
  // for the null entry. Strings containing a zero byte need the s suffix, because a plain literal
  // would end there.
  const std::pair<LootPtr, std::string> cases[] = {
      {nullptr, "\0"s},
      {LootFactory::Create(StatBonusType::Lifespan, -3), "\1\2\xfd\xff"},
      {LootFactory::Create(StatBonusType::Money, 40000), "\1\5\xff\x7f"},
      {LootFactory::Create(EquipmentType::Idol), "\2\x19"},
      {book, "\3\4\2\2\x60\0"s}};
  for (const auto& [loot, bytes] : cases) {
    EXPECT_EQ(Saved(loot), bytes);
    EXPECT_EQ(Saved(Loaded(bytes)), bytes);
  }
}

TEST_F(LootFactoryTest, OldAndEmptyPacksAreFilled) {
  // A version 2 pack stops after its type, with no count of entries, so the loader has to supply
  // the contents.
  EXPECT_EQ(As<LootPack>(Loaded("\3\3", 2)).GetLoot().size(), 1U);
  // The same grave in the old form and in the newer form with a count of 0: both must come back
  // with gold in them.
  for (const LootPtr& grave : {Loaded("\3\1", 2), Loaded("\3\1\0"s)}) {
    const int gold = As<StatBonus>(As<LootPack>(grave).GetLoot().at(0)).Value();
    EXPECT_TRUE(gold >= 200 && gold <= 749);
  }
  // A kind of pack that the game has no table for is read past.
  EXPECT_FALSE(Loaded("\3\x08\1\2\x19"));
}

TEST_F(LootFactoryTest, DamagedRecordsAreRefused) {
  std::string nested;
  for (int i = 0; i < 10000; ++i) nested += "\3\1\1";
  // In order: an unknown kind, an unknown stat, an equipment number just past the 0x60 used above,
  // a pack that promises two entries but has one, and packs nested 10000 deep. The last is
  // complete down to its closing null, so it is the depth that must be refused, with an exception.
  for (const std::string& bytes : {"\4\1"s, "\1\7\1\1"s, "\2\x61"s, "\3\1\2\0"s, nested + '\0'}) {
    EXPECT_THROW(Loaded(bytes), CorruptData);
  }
}

}  // namespace
}  // namespace bw
