/*
 * Checks how a town lives off what stands around it. The buildings on its four plots decide its
 * type, culture, level and number of mates, and a change to a plot makes it decide again. Other
 * tests let years pass to see guests, residents and owners come and go, or change the hero's fame,
 * the haunting and the items the hero brings. Mates are watched through Ref, which tests false
 * once the character is gone.
 */
#include "loot/loot_factory.h"
#include "loot/loot_producer.h"
#include "places/town_fixture.h"
#include "quests/quest_factory.h"
#include "world/world.h"

namespace bw {
namespace {

using N = NodeType;

class TownTest : public TownFixture {
 protected:
  std::vector<std::string> MateNames() const {
    std::vector<std::string> names;
    // Names can be compared across a load, where pointers to the old mates would be of no use.
    for (const Hero* mate : TheTown().Mates()) names.push_back(mate->Name());
    return names;
  }
};

TEST_F(TownTest, TakesItsTypeFromItsNeighbors) {
  using enum NodeType;
  using C = TownCulture;
  // The rows are built one after another in the same town, so each also checks that nothing of the
  // previous type lingers. The second row shows that a dock, a gold mine and a flower patch leave
  // the town a slum.
  const struct {
    std::vector<NodeType> neighbors;
    std::string_view type;
    TownCulture culture;
    // In these rows the level matches the number of neighbors behind the leading culture: three
    // farms and a district make 3 for Money, and two schools beside a tavern and a museum make 2
    // for Wisdom.
    int level;
    // A slum has no mates. The other rows have one, plus one for each district or tavern, up to
    // three: District, Tavern, Tavern, Circus would come to four but gives three.
    std::size_t mates;
  } cases[] = {
      {{}, "Slum", C::Family, 0, 0},
      {{Dock, GoldMine, FlowerPatch}, "Slum", C::Family, 0, 0},
      {{Temple}, "Town", C::Wisdom, 1, 1},
      {{Farm, Barracks}, "Village", C::Combat, 1, 1},
      {{Farm, Bank, District}, "City", C::Money, 2, 2},
      {{District, Tavern, Tavern, Circus}, "Metropolis", C::Family, 4, 3},
      {{Station, Station, Monument, Wonder}, "FloatingCity", C::Exploration, 2, 1},
      {{Cathedral, Orphanage, Cathedral, Academy}, "DarkCathedral", C::Fame, 2, 1},
      {{Monument, Monument, Monument, Monument}, "GoldenShrine", C::Fame, 4, 1},
      {{School, School, Tavern, Museum}, "University", C::Wisdom, 2, 2},
      {{Cathedral, Blacksmith, Museum}, "KeyTower", C::Fame, 2, 1},
      {{Barracks, Station, Academy, Circus}, "Castle", C::Combat, 2, 1},
      {{Lighthouse, Lighthouse, Lighthouse}, "Port", C::Exploration, 3, 1},
      {{Farm, District, Station, Tavern}, "Market", C::Family, 2, 3},
      {{Observatory, Observatory, Observatory}, "BuilderBay", C::Exploration, 3, 1},
      {{Stronghold, Stronghold, Stronghold}, "Keep", C::Combat, 3, 1},
      {{District, Tavern, School}, "CharmSchool", C::Family, 2, 3},
      {{Factory, Factory, Lighthouse}, "Headquarters", C::Money, 2, 1},
      {{District, District, Temple}, "Hamlet", C::Family, 2, 3},
      {{Barracks, Barracks, Barracks, Station}, "Fort", C::Combat, 3, 1},
      {{Farm, Farm, Farm, District}, "Ranch", C::Money, 3, 2},
      {{Farm, Farm, Factory}, "City", C::Money, 3, 1},
      {{Temple, Temple, Temple}, "Hospital", C::Wisdom, 3, 1},
  };
  for (const auto& expected : cases) {
    // Adds the row's type to failure messages, which would otherwise not tell which of the rows
    // went wrong.
    SCOPED_TRACE(expected.type);
    Surround(expected.neighbors);
    EXPECT_EQ(TheTown().GetTownType()->name, expected.type);
    EXPECT_EQ(TheTown().Culture(), expected.culture);
    EXPECT_EQ(TheTown().Level(), expected.level);
    EXPECT_EQ(TheTown().Mates().size(), expected.mates);
  }
}

TEST_F(TownTest, MatesAskForWhatTheirCultureValues) {
  const struct {
    TownCulture culture;
    StatBonusType stat;
    int value;
  } cases[] = {
      {TownCulture::Family, StatBonusType::Fame, 1800},
      {TownCulture::Exploration, StatBonusType::Fame, 1800},
      {TownCulture::Combat, StatBonusType::Strength, 31},
      {TownCulture::Money, StatBonusType::Money, 2250},
      {TownCulture::Fame, StatBonusType::Strength, 15},
      {TownCulture::Wisdom, StatBonusType::Strength, 15},
  };
  for (const auto& [culture, stat, value] : cases) {
    // The two numbers stay the same for each row, so that the culture alone explains the
    // difference in what is asked.
    const auto asked = std::dynamic_pointer_cast<StatBonus>(MateRequirementOf(culture, 2, 3));
    EXPECT_EQ(std::pair(asked->Type(), asked->Value()), std::pair(stat, value)) << EnumName(culture);
  }
}

TEST_F(TownTest, KeepsItsMatesUntilItGainsOrLosesACraftedType) {
  const QuestPtr quest = dynamic_cast<World&>(Game().GetWorld()).CraftATownQuest();
  Build(0, N::Farm);
  Ref<Hero> mate = TheTown().Mates().front();
  // A second farm makes no crafted type, so the mate must stay. The third one does, which replaces
  // the mates and completes the quest.
  Build(1, N::Farm);
  EXPECT_TRUE(mate);
  EXPECT_FALSE(quest->Complete());

  Build(2, N::Farm);
  EXPECT_FALSE(mate);
  EXPECT_TRUE(quest->Complete());

  mate = TheTown().Mates().front();
  // Putting a temple in place of the third farm loses the crafted type again, and the mates leave
  // with it.
  Build(2, N::Temple);
  EXPECT_FALSE(mate);
}

TEST_F(TownTest, ATavernGuestLeavesAfterFiveYearsAndAResidentAfterTwenty) {
  Surround({N::Tavern});
  // The guest comes first in the list and the resident second.
  const Ref<Hero> guest = TheTown().Mates()[0];
  const Ref<Hero> resident = TheTown().Mates()[1];
  // The resident must not die of old age before the twenty years are up, or the test would prove
  // nothing about leaving.
  resident->Life().SetImmortal(true);
  PassYears(4);
  EXPECT_TRUE(guest);
  PassYears(1);
  EXPECT_FALSE(guest);
  // 4 + 1 + 14 makes 19 years, so the next one is the twentieth.
  PassYears(14);
  EXPECT_TRUE(resident);
  PassYears(1);
  EXPECT_FALSE(resident);

  // The second place has been filled again by now. When this mate dies, another must take over at
  // once, so the count stays at two and nobody dead is left in the list.
  TheTown().Mates()[1]->Life().SetLifespan(0);
  ASSERT_EQ(TheTown().Mates().size(), 2U);
  EXPECT_FALSE(TheTown().Mates()[1]->Dead());
}

TEST_F(TownTest, GetsANewOwnerSixteenYearsAfterTheLastDied) {
  TheTown().Owner()->Life().SetLifespan(0);
  PassYears(15);
  EXPECT_FALSE(TheTown().Owner());
  PassYears(1);
  ASSERT_TRUE(TheTown().Owner());
  EXPECT_EQ(TheTown().Owner()->HostNode(), &TheTown());
}

TEST_F(TownTest, IsHauntedUntilACathedralStandsBesideIt) {
  Surround({N::Temple, N::Temple});
  TheTown().SetHaunted(true);
  EXPECT_TRUE(TheTown().IsOfType(kGhostTownType));
  // Two temples alone would give level 2, so the 4 comes from the haunting.
  EXPECT_EQ(TheTown().Level(), 4);

  // The cathedral ends the haunting as soon as it is built, without a year passing, and the town
  // then takes its type from its neighbors again.
  Build(2, N::Cathedral);
  EXPECT_FALSE(TheTown().Haunted());
  EXPECT_TRUE(TheTown().IsOfType("City"));
  EXPECT_EQ(TheTown().MatingFameBonus(), 2500);
}

TEST_F(TownTest, IsProclaimedAKingdomOnceEvenUnderTheFog) {
  int proclamations = 0;
  TheTown().ActionComplete.Subscribe(this, [&] { ++proclamations; });
  TheTown().SetOwner(&ThePlayer());
  // Gives up the hero's first home, so that the town under test is the one left to be proclaimed.
  ThePlayer().HomeTown()->SetOwner(nullptr);
  ThePlayer().SetFame(Town::kKingdomFame);
  TheTown().SetActive(false);

  // The condition holds in each of the three years, yet the proclamation must come just once.
  PassYears(3);
  EXPECT_EQ(TheTown().Level(), 5);
  EXPECT_EQ(LastToast().title, "Kingdom");
  EXPECT_EQ(proclamations, 1);

  // One point below the threshold is enough to lose the kingdom, and with four empty plots the
  // town falls back to a slum.
  ThePlayer().SetFame(Town::kKingdomFame - 1);
  PassYears(1);
  EXPECT_TRUE(TheTown().IsOfType(kSlumType));
}

TEST_F(TownTest, TakesEveryIdolAndItsMuseumsMultiplyTheFame) {
  Surround({N::Museum, N::Museum});
  const std::array quests{QuestFactory::CreateGetAncientTreasure(), QuestFactory::CreateGetAncientTreasure()};
  for (const QuestPtr& quest : quests) {
    const EquipmentPtr idol = LootFactory::Create(EquipmentType::Idol);
    // Each idol carries its own quest, so completing both shows that the town took both idols and
    // not just the first.
    idol->SetQuest(quest);
    ThePlayer().ReceiveLoot(idol);
  }
  TheTown().DoAction();
  // The action stays pending while the hero is away, so the idols are still there to be handed
  // over on arrival.
  EXPECT_TRUE(TheTown().HasAction()) << "The hero is elsewhere.";

  Teleport(TheTown());
  TheTown().DoAction();
  EXPECT_FALSE(TheTown().HasAction());
  for (const QuestPtr& quest : quests) {
    EXPECT_TRUE(quest->Complete());
    // The two museums triple the reward, once for the quest itself and once more for each museum.
    EXPECT_EQ(quest->CurrentFameReward(), 3 * quest->FameReward());
  }
}

TEST_F(TownTest, KeepsItsMatesAndItsTributeYearThroughALoad) {
  Surround({N::District, N::District, N::Temple});
  // Four years put the tribute in the middle of its wait, so a count that started over on loading
  // would give another number.
  PassYears(4);
  const std::vector<std::string> mates = MateNames();
  const int yearsUntilTribute = TheTown().Producer()->YearsUntilSpawn();

  Reload();
  EXPECT_TRUE(TheTown().IsOfType("Hamlet"));
  EXPECT_EQ(MateNames(), mates);
  EXPECT_EQ(TheTown().Producer()->YearsUntilSpawn(), yearsUntilTribute);
}

}  // namespace
}  // namespace bw
