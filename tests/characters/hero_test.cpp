/*
 * Follows heroes through their lives: growing up, ageing, dying, taking on traits and having
 * children. The hero's life is moved with Initialize, which takes the lifespan and then the age.
 * For the player a new stage takes effect only at the start of a turn, so those tests play one
 * before they look.
 */
#include "characters/clearing_test.h"
#include "characters/rig/character_rig.h"
#include "loot/loot_host.h"
#include "ui_kit/message_box.h"
#include "ui_kit/toaster.h"
#include "world/fog/clouds.h"

namespace bw {
namespace {

using HeroTest = ClearingTest;
using enum EquipmentType;

std::string_view HeadOf(const Hero& hero) {
  return hero.Rig()->GetPart(CharacterRigPart::Head).sprite->BaseName();
}

TEST(LifeStagesTest, HalvesRoundToEven) {
  // The steps of the next test stand on these four ages.
  EXPECT_EQ(PlanLifeStages(16, 70), (LifeStageAges{34, 51, 76, 90}));
}

TEST_F(HeroTest, GrowsStrongThenGrey) {
  Hero& hero = CharacterFactory::CreateHero(Gender::Female, CharacterType::All, true);
  hero.Initialize();
  hero.SetStrength(0);
  const Color own = hero.HairColor();
  struct Step {
    int age, strength;
    std::string_view head;
    Color hair;
  };
  // One hero goes through all the steps, and each threshold it crosses adds to or takes from its
  // strength: 0, 10, 20, 10, 0. The steps therefore have to stay in order of age.
  for (const Step& step :
       {Step{33, 0, "child", own}, Step{34, 10, "adult_female", own}, Step{51, 20, "adult_female", own},
        Step{76, 10, "elder_female", Color::Hex(0xb1b1b1)},
        Step{90, 0, "elder_female", Color::Hex(0xeeeeee)}}) {
    // A lifespan of 100 keeps the hero alive at 90, and the thresholds do not move with it.
    hero.Life().Initialize(100, step.age);
    EXPECT_EQ(hero.Strength(), step.strength) << step.age;
    EXPECT_TRUE(HeadOf(hero).starts_with(step.head)) << step.age;
    EXPECT_EQ(hero.Rig()->HairColor(), step.hair) << step.age;
  }
  // At 90 the hair is grey, and this trait gives it back its own colour.
  hero.SetTrait1(LootFactory::Create(Golden));
  hero.RefreshHairColor();
  EXPECT_EQ(hero.Rig()->HairColor(), own);
}

TEST_F(HeroTest, LeavesAQuarterOfItsGoldInAGravestone) {
  // A quarter of 1001 is 250, rounded down. At 100 the least amount, 200, is left, which is more
  // than the hero had.
  for (const auto [money, left] : {std::pair{1001, 250}, std::pair{100, 200}}) {
    Character& hero = Put(CharacterFactory::CreateHero(CharacterType::All, true), {7, 7});
    hero.SetMoney(money);
    hero.Life().SetLifespan(0);
    // Both heroes die on this node, so the newest stone is the last one.
    const auto stone = std::static_pointer_cast<LootPack>(At({7, 7}).LootHosts().back()->GetLoot());
    ASSERT_EQ(stone->GetLoot().size(), 1);
    EXPECT_EQ(std::static_pointer_cast<StatBonus>(stone->GetLoot().front())->Value(), left);
  }
}

TEST_F(HeroTest, ThePlayersStageWaitsForTheNextTurnStart) {
  Player& player = ThePlayer();
  player.Life().Initialize(86, 34);
  EXPECT_EQ(player.CurrentLifeStage(), LifeStage::Child);
  Turn();
  EXPECT_EQ(player.CurrentLifeStage(), LifeStage::Adult);
  // The 5 a child starts with and the 10 for growing up, which the toast shows too.
  EXPECT_EQ(player.Strength(), 15);
  WaitUntil("the toast", [] { return Game().GetToaster().Current().iconText == "10"; });

  player.Life().Initialize(86, 51);
  // The age set above calls for a new stage, and Reset must keep the next turn from applying it.
  player.Reset();
  Turn();
  EXPECT_EQ(player.CurrentLifeStage(), LifeStage::Child);
  EXPECT_EQ(player.Strength(), 5);
}

TEST_F(HeroTest, AThirdTraitAsksWhichToGiveUp) {
  Player& player = ThePlayer();
  Give(Thief1);
  Give(Thief1);
  // The hero has this trait already, so there is nothing to ask.
  EXPECT_FALSE(player.ChooseTraitToReplace(LootFactory::Create(Thief1)).IsRunning());

  player.ChooseTraitToReplace(LootFactory::Create(Seer));
  player.ChooseTraitToReplace(LootFactory::Create(Chief));
  const RoutineHandle last = player.ChooseTraitToReplace(LootFactory::Create(Hunter));
  // The questions come one after another in the order asked. Option 1 puts Seer in the second
  // slot, 0 puts Chief in the first, and 2 turns Hunter down.
  for (const int option : {1, 0, 2}) {
    EXPECT_TRUE(last.IsRunning());
    Answer(option);
  }
  Frames(2);
  EXPECT_FALSE(last.IsRunning());
  EXPECT_EQ(player.Trait1()->Type(), Chief);
  EXPECT_EQ(player.Trait2()->Type(), Seer);
}

TEST_F(HeroTest, UsesUpAMapAndAConch) {
  // SetUp has opened the whole area; without this the cell would be open even if the map did
  // nothing.
  Area().CloseAll();
  Give(Conch);
  Give(Map1);
  Turn();
  EXPECT_TRUE(Area().GetClouds().IsOpen({8, 1}));
  EXPECT_EQ(Area().Airships().size(), 1);
  EXPECT_FALSE(ThePlayer().Item1() || ThePlayer().Item2());
}

TEST_F(HeroTest, RepairsTheImprovementItStepsOn) {
  LifespanTracker& life = *Put(NodeType::Museum, kMiddle + Direction::East).Life();
  life.SetLifespan(5);
  Give(Builder1);
  Turn(Key::Right);
  // A repair value of 0 would satisfy the next check, so this one asks for a real gain.
  EXPECT_GT(life.Lifespan(), 5);
  EXPECT_EQ(life.Lifespan(), 5 + ThePlayer().Abilities().RepairValue);
}

TEST_F(HeroTest, AChildHasTheFaceOfItsLikeParentButNeverASpirits) {
  Player& child = ThePlayer();
  const Hero& mother = CharacterFactory::CreateHero(Gender::Female, CharacterType::All, true);
  const Hero& spirit = CharacterFactory::CreateSpiritMate(1);
  CharacterFactory::RanomizeCharacter(child, Gender::Female, CharacterType::All);
  child.BlendGenes(spirit, mother);
  EXPECT_EQ(child.GetVariantIndex(CharacterRigPart::Head), mother.GetVariantIndex(CharacterRigPart::Head));
  EXPECT_EQ(child.Rig()->GetPart(CharacterRigPart::Eyes_Neutral).sprite,
            mother.Rig()->GetPart(CharacterRigPart::Eyes_Neutral).sprite);

  CharacterFactory::RanomizeCharacter(child, Gender::Male, CharacterType::All);
  // Neither parent can lend a son his face, one being female and the other a spirit, so his head
  // must still come from the men's sprites.
  child.BlendGenes(mother, spirit);
  // At 40 he is past the first threshold, and the turn makes him an adult.
  child.Life().Initialize(86, 40);
  Turn();
  EXPECT_TRUE(HeadOf(child).starts_with("adult_male"));
}

}  // namespace
}  // namespace bw
