/*
 * Checks places that are cleared by strength, equipment or fame, and what they give, become and
 * keep in a save. Most tests put a place on the cell east of the hero, set his strength and
 * belongings, and let a visit or a passing turn do the clearing. The hidden cave and the spirit
 * statue are taken from the generated world instead, since they depend on whether their area is
 * discovered. After Reload the world consists of new objects, so nodes are looked up again by cell
 * or by type.
 */
#include "characters/character_factory.h"
#include "engine/base/log.h"
#include "places/clearable/hidden_cave.h"
#include "places/clearable/node_cleared_handler.h"
#include "places/place_test.h"
#include "quests/quest.h"
#include "quests/quest_manager.h"

namespace bw {
namespace {

class ClearableTest : public PlaceTest {
 protected:
  static constexpr int kGold = 123;

  // Replaces the place's own loot with a known sum, so that a payout can be told from none by the
  // hero's money.
  ClearableNode& PutWithGold(NodeType type) {
    auto& place = Put<ClearableNode>(type, East());
    place.SetLoot(LootFactory::Create(StatBonusType::Money, kGold));
    return place;
  }

  // Empties all four slots, traits and items alike, so that nothing from one case helps in the
  // next.
  static void StripHero() {
    for (int slot = 0; slot < 4; ++slot) ThePlayer().RemoveEquipment(slot);
    ThePlayer().SetMoney(0);
  }
};

TEST_F(ClearableTest, PlacesGiveWayToTheRightHeroOnly) {
  using enum EquipmentType;
  struct Case {
    NodeType type;
    int strength;
    std::vector<EquipmentType> brings;
    bool clears;
    bool pays;
    std::vector<EquipmentType> keeps;
  };
  // The edges count: a rock needs strength 20 and a giant's grave 30. Sword7 breaks a rock at
  // strength 5 but adds nothing for the grave at 29. Strength alone never moves sand or opens a
  // chest. A chest uses up one key of two, Locksmith saves the key at the tomb, and the pot takes
  // the idol but not the baby. Rock, pot and volcano clear without paying.
  const Case cases[] = {
      {NodeType::Forest, 5, {}, true, true, {}},
      {NodeType::Sand, 99, {}, false, false, {}},
      {NodeType::Sand, 5, {Pickaxe}, true, true, {Pickaxe}},
      {NodeType::Rock, 19, {}, false, false, {}},
      {NodeType::Rock, 20, {}, true, false, {}},
      {NodeType::Rock, 5, {Sword7}, true, false, {Sword7}},
      {NodeType::GiantGrave, 29, {Sword7}, false, false, {Sword7}},
      {NodeType::GiantGrave, 30, {}, true, true, {}},
      {NodeType::SwordInStone, 69, {}, false, false, {}},
      {NodeType::SwordInStone, 70, {}, true, true, {}},
      {NodeType::LockedChest, 99, {}, false, false, {}},
      {NodeType::LockedChest, 5, {Key, Key}, true, true, {Key}},
      {NodeType::LockedTomb, 5, {Locksmith, Key}, true, true, {Locksmith, Key}},
      {NodeType::OfferingPot, 5, {Sword1}, false, false, {Sword1}},
      {NodeType::OfferingPot, 5, {Baby, Idol}, true, false, {Baby}},
      {NodeType::Volcano, 50, {}, true, false, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} at strength {}", test.type, test.strength));
    StripHero();
    ThePlayer().SetStrength(test.strength);
    for (const EquipmentType type : test.brings) Give(type);
    ClearableNode& place = PutWithGold(test.type);
    // Taken before the visit, because the look must change exactly when the place is cleared.
    const Sprite* before = place.InspectionSprite();

    Visit(place);

    std::vector<EquipmentType> kept;
    for (const EquipmentPtr& slot : ThePlayer().GetEquipment()) {
      if (slot) kept.push_back(slot->Type());
    }
    EXPECT_EQ(place.Cleared(), test.clears);
    EXPECT_EQ(place.InspectionSprite() != before, test.clears);
    EXPECT_EQ(ThePlayer().Money(), test.pays ? kGold : 0);
    EXPECT_EQ(kept, test.keeps);
  }
}

TEST_F(ClearableTest, OnlyForestsAndSandComeBackWithAGeneration) {
  using enum NodeType;
  for (const NodeType type : {Forest, Sand, Rock, GiantGrave, SwordInStone, LockedChest, LockedTomb,
                              OfferingPot, SpiritStatue, HiddenCave, Volcano}) {
    auto& place = Put<ClearableNode>(type, East());
    place.SetCleared(true);
    place.OnNewGenerationStarted();
    // Compares two truth values, so a type fails both when it should have come back and did not,
    // and when it came back wrongly.
    EXPECT_EQ(!place.Cleared(), type == Forest || type == Sand) << EnumName(type);
  }
}

TEST_F(ClearableTest, ARockBarsMonstersAndWeakHeroesUntilItIsBroken) {
  auto& rock = Put<ClearableNode>(NodeType::Rock, East());
  // The troll must be stopped by the rock itself and be let through later without any change to
  // the troll.
  const Character& troll = CharacterFactory::CreateFodder(CharacterType::Troll, 500);
  EXPECT_FALSE(rock.CharacterCanMoveTo(&troll));
  EXPECT_FALSE(rock.CharacterCanMoveTo(&ThePlayer()));

  ThePlayer().SetStrength(rock.RequiredStrength());
  Stay();
  Step(Key::Right);
  EXPECT_EQ(ThePlayer().HostNode(), &rock);
  EXPECT_TRUE(rock.CharacterCanMoveTo(&troll));
}

TEST_F(ClearableTest, TheSwordChangesEveryOtherGeneration) {
  auto& stone = Put<ClearableNode>(NodeType::SwordInStone, East());
  const LootPtr first = stone.GetLoot();
  ASSERT_TRUE(first);
  stone.OnNewGenerationStarted();
  EXPECT_EQ(stone.GetLoot(), first);
  stone.OnNewGenerationStarted();
  // Compares pointers. Holding the first sword in a variable keeps it alive, so a new one cannot
  // turn up at the same address.
  EXPECT_NE(stone.GetLoot(), first);
}

TEST_F(ClearableTest, TheCaveShowsItselfToFameEvenUnderTheFogAndPaysOnce) {
  WorldArea& desert = Area(AreaKind::Desert);
  desert.SetIsDiscovered(true);
  Settle();
  // One point short of the threshold, to show that the cave appears at the exact value and not
  // before.
  ThePlayer().SetFame(HiddenCave::kFameToAppear - 1);
  Stay();
  Reload();
  auto& cave = *Game().GetWorld().FindNode<HiddenCave>();
  EXPECT_TRUE(cave.Hidden());

  ThePlayer().SetFame(HiddenCave::kFameToAppear);
  Stay();
  EXPECT_FALSE(cave.Hidden());
  WaitForToast("SpecialEvent CaveOfLegend Title");

  // Walks over a copy, because characters that die may be taken out of the area's own list during
  // the loop.
  for (Character* character : std::vector(cave.HostWorldArea()->Characters()))
    character->Life().SetLifespan(0);
  Settle();
  ThePlayer().SetMoney(0);
  Visit(cave);
  // One more turn on the cave: the sum must still be a single hoard.
  Stay();
  EXPECT_EQ(ThePlayer().Money(), HiddenCave::kHoard);
}

TEST_F(ClearableTest, TheStatueWakesAsABossWithAQuest) {
  WorldArea& meadow = Area(AreaKind::Meadow);
  auto& statue = static_cast<ClearableNode&>(*meadow.FindNodes(NodeType::SpiritStatue).front());
  ThePlayer().SetStrength(statue.RequiredStrength());
  Stay();
  // The hero is strong enough already, so the undiscovered area is all that holds the boss back.
  EXPECT_FALSE(meadow.Boss()) << "the area is not discovered yet";

  meadow.SetIsDiscovered(true);
  Settle();
  Stay();
  EXPECT_TRUE(statue.Cleared());
  ASSERT_TRUE(meadow.Boss());
  EXPECT_EQ(meadow.Boss()->HostNode(), &statue);
  EXPECT_TRUE(meadow.Boss()->IsActive());
  // The newest quest is the last in the list.
  EXPECT_EQ(Game().GetQuestManager().Quests().back()->Type(), QuestType::KillBoss);
  // Runs saving and loading once with a woken boss and its quest in the world.
  Reload();
}

TEST_F(ClearableTest, ASaveKeepsTheLookTheStateAndTheLoot) {
  ClearableNode& sand = PutWithGold(NodeType::Sand);
  const Sprite* look = sand.InspectionSprite();
  auto& forest = Put<ClearableNode>(NodeType::Forest, West());
  forest.SetCleared(true);
  const Sprite* clearedLook = forest.InspectionSprite();

  Reload();

  // Sprites are compared by address, so the reloaded node must show the very same picture and not
  // pick another.
  EXPECT_EQ(At(East()).InspectionSprite(), look);
  EXPECT_EQ(At(West()).InspectionSprite(), clearedLook);
  EXPECT_FALSE(At(West()).HasAction());
  EXPECT_EQ(dynamic_cast<StatBonus&>(*dynamic_cast<ClearableNode&>(At(East())).GetLoot()).Value(), kGold);
}

class ChristmasTest : public PlaceTest {
 protected:
  ChristmasTest() : PlaceTest({.today = {2026, 12, 25}}) {}
};

TEST_F(ChristmasTest, PlacesDressUpWhereTheyCanAndFlowerPatchesGrowSnowballs) {
  // The chest has a Christmas picture. The grave has none and must fall back to its plain one
  // instead of showing nothing.
  EXPECT_EQ(Put(NodeType::LockedChest, West()).InspectionSprite()->name, "places/locked_chest_christmas");
  EXPECT_EQ(Put(NodeType::GiantGrave, West()).InspectionSprite()->name, "places/giant_grave");

  Put(NodeType::FlowerPatch, East());
  Reload();
  EXPECT_EQ(dynamic_cast<Equipment&>(*At(East()).Producer()->GetLoot()).Type(), EquipmentType::Snowball);
}

}  // namespace
}  // namespace bw
