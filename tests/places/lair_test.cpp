/*
 * Checks a pair of connected lairs. Each keeps a leader on its own node and adds monsters to the
 * area up to a limit, and a lair whose leader has died can be entered as a way to the other.
 * CheckSpawn takes the year as an argument, so centuries go by without being played. The quest
 * belongs to the pair and completes when both leaders are dead.
 */
#include "places/landmarks/lair.h"

#include "engine/base/dice.h"
#include "places/place_test.h"
#include "quests/quest.h"

namespace bw {
namespace {

// Uses the meadow's pair, far from the hero, and tells them the year by hand.
class LairTest : public PlaceTest {
 protected:
  static Lair& First() { return *Area(AreaKind::Meadow).FindNode<Lair>(); }
  static Lair& Second() { return *First().ConnectedLair(); }
  static int Monsters() { return Area(AreaKind::Meadow).FodderCount(); }

  void SlayLeader(Lair& lair) {
    ASSERT_TRUE(lair.Leader());
    lair.Leader()->Life().SetLifespan(0);
    Settle();
  }
};

TEST_F(LairTest, TheLeaderStaysHomeAndTheRestFillTheAreaAndNoMore) {
  Stay();
  ASSERT_TRUE(First().Leader());
  EXPECT_EQ(First().Leader()->HostNode(), &First());
  EXPECT_TRUE(First().Leader()->Trait1());
  EXPECT_EQ(First().GetName(), "Spirit Lair");

  const int before = Monsters();
  First().CheckSpawn(Game().CurrentYear() + 1, false);
  EXPECT_EQ(Monsters(), before);
  // One year after the start nothing is due, but steps of 50 years are long enough. The calls from
  // year 50 to 950 fill the area, and any call beyond that must add nothing.
  for (int year = 50; year < 1000; year += 50) First().CheckSpawn(year, false);
  EXPECT_EQ(Monsters(), Area(AreaKind::Meadow).MaxFodder());
}

TEST_F(LairTest, ItsMonstersGrowStrongerOnceACentury) {
  // The same dice for each, so that only the year tells them apart.
  const auto spawnedIn = [](Lair& lair, int year) {
    const std::size_t before = lair.Characters().size();
    Dice::SeedAll(1);
    lair.CheckSpawn(year, false);
    EXPECT_EQ(lair.Characters().size(), before + 1) << year;
    return lair.Characters().back()->Strength();
  };
  const int step = Area(AreaKind::Meadow).Difficulty() + 1;
  const int inYear99 = spawnedIn(Second(), 99);
  // The lairs take turns, since one that has just spawned may have nothing to add a year later.
  // Years 100 and 199 lie in the same century and give one step, and 200 gives the second.
  EXPECT_EQ(spawnedIn(First(), 100), inYear99 + step);
  EXPECT_EQ(spawnedIn(First(), 199), inYear99 + step);
  EXPECT_EQ(spawnedIn(Second(), 200), inYear99 + 2 * step);
}

TEST_F(LairTest, AClearedPairIsATunnelAndWakesTogetherAfterACentury) {
  SlayLeader(First());
  // One death opens that lair at once, while the quest still waits for the other leader.
  EXPECT_TRUE(First().Enterable());
  EXPECT_FALSE(First().GetQuest()->Complete());
  Stay();
  Reload();
  SlayLeader(Second());
  EXPECT_TRUE(First().GetQuest()->Complete());

  const int year = Game().CurrentYear();
  Teleport(First());
  Step(Key::Enter);
  EXPECT_EQ(ThePlayer().HostNode(), &Second());
  EXPECT_EQ(Game().CurrentYear(), year);

  // The first leader fell before the Stay and the second after it, yet the first lair still sleeps
  // at year + 100. The century therefore counts from the moment both were clear, and ends in the
  // year after it.
  First().CheckSpawn(year + 100, false);
  EXPECT_TRUE(First().Enterable());
  First().CheckSpawn(year + 101, false);
  EXPECT_FALSE(First().Enterable());
  EXPECT_TRUE(First().Leader());
  EXPECT_FALSE(First().GetQuest()->Complete());
}

TEST_F(LairTest, AReplacedLeaderNoLongerClearsIt) {
  Character& old = *First().Leader();
  First().ChangeFodderType(CharacterType::Robot);
  // The old leader dies after the change has replaced it, so a lair that still listened to it
  // would open here.
  old.Life().SetLifespan(0);
  EXPECT_FALSE(First().Enterable());
  First().CheckSpawn(Game().CurrentYear(), true);
  EXPECT_EQ(First().Leader()->GetCharacterType(), CharacterType::Robot);
  EXPECT_EQ(First().GetName(), "Robot Lair");
  First().ChangeFodderType(CharacterType::Ghost_Pirate);
  // The name is made from the monsters' type, with the underscore of Ghost_Pirate shown as a
  // space.
  EXPECT_EQ(First().GetName(), "Ghost Pirate Lair");
}

}  // namespace
}  // namespace bw
