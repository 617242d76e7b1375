/*
 * Checks that the data behind a character's look fits together: sprites, the parts of the rig and
 * the pieces of the figure. The first tests need no running game and build rigs directly under the
 * scene's root; the later ones draw real characters in the cleared area. Variants are kept as
 * indices, so lists that differ in length or order would show a wrong sprite or none.
 */
#include "characters/clearing_test.h"
#include "characters/rig/character_rig.h"
#include "characters/rig/character_skin.h"
#include "engine/base/dice.h"
#include "engine/scene/scene.h"

namespace bw {
namespace {

using enum CharacterRigPart;

TEST_F(AppTest, EveryVariantThatCanBeDrawnHasItsSpritesAtEveryStage) {
  for (const Gender gender : kEnumValues<Gender>) {
    const std::string name = CharacterSkin::Prefix(gender);
    const std::pair<CharacterRigPart, std::string> draws[] = {
        {Head, "adult_" + name}, {Nose, "adult"}, {Hair, name}, {Hair, "all"}};
    for (const auto& [part, prefix] : draws) {
      // An index drawn from the adult list stays with the hero as it ages, so it has to find a
      // sprite at the later stage as well.
      for (int i = 0; i < std::ssize(CharacterSkin::FindSprites(part, prefix)); ++i) {
        for (const LifeStage stage : {LifeStage::Adult, LifeStage::Sage}) {
          EXPECT_TRUE(CharacterSkin::FindLifeStageSprite(part, gender, stage, i)) << prefix << " " << i;
        }
      }
    }
  }
}

TEST_F(AppTest, TheFiguresPiecesAreInTheOrderOfTheRigsParts) {
  Figure& figure = CharacterRig::Create(Scene::Root()).GetFigure();
  ASSERT_EQ(figure.Pieces().size(), kRigPartCount);
  for (const CharacterRigPart part : kEnumValues<CharacterRigPart>) {
    // The piece found by a part's name must be the one at the part's number, or a lookup by number
    // would change the wrong piece.
    EXPECT_EQ(figure.FindPiece(EnumName(part)), &figure.Pieces()[ToInt(part)]);
  }
}

TEST_F(AppTest, ACompactLookComesBackWithoutAGame) {
  CharacterRig& source = CharacterRig::Create(Scene::Root());
  source.SetPart(Head, CharacterSkin::GetSprite(Head, "troll_1"));
  source.SetSkinColor({0.5F, 1.2F, -0.1F});
  CharacterRig& copy = CharacterRig::Create(Scene::Root());

  // This list is one entry short and must leave the rig without a head.
  copy.SetParts(std::vector<std::int8_t>(kRigPartCount - 1), source.GetColors());
  EXPECT_EQ(copy.GetPart(Head).sprite, nullptr);
  copy.SetParts(source.GetIndices(), source.GetColors());
  EXPECT_TRUE(copy.SpritesMatchType(CharacterType::Troll));
  // Half of 255 is cut to 127, while 1.2 and -0.1 are held to 255 and 0.
  EXPECT_EQ(copy.SkinColor().To32(), (Color32{127, 255, 0}));
  // The shadow is there although the test has set only the head.
  EXPECT_NE(copy.GetPart(Shadow).sprite, nullptr);

  copy.Wear(std::array{EquipmentType::None, EquipmentType::Chief, EquipmentType::Shield1});
  EXPECT_EQ(copy.GetPart(Armor).sprite, LootFactory::GetEquiptStrite(EquipmentType::Chief, 1));
  // What is worn can hide pieces of the body.
  EXPECT_FALSE(copy.GetFigure().FindPiece("Elbow_Front")->visible);
}

using LookTest = ClearingTest;

// The hero is drawn again at each hand-over, over whatever the last hero looked like.
TEST_F(LookTest, OnlyAManWhoseDrawSucceedsGrowsABeard) {
  Player& hero = ThePlayer();
  int beardlessMen = 0;
  int beardedWomen = 0;
  for (int seed = 0; seed < 50; ++seed) {
    // Fixed seeds give the same 50 draws on each run, so the limits below cannot fail by chance.
    Dice::SeedAll(seed);
    CharacterFactory::RanomizeCharacter(hero, Gender::Male, CharacterType::All);
    // A negative index means that the part has no variant, here no beard.
    if (hero.GetVariantIndex(Facial_Hair) < 0) ++beardlessMen;
    CharacterFactory::RanomizeCharacter(hero, Gender::Female, CharacterType::All);
    if (hero.GetVariantIndex(Facial_Hair) >= 0) ++beardedWomen;
  }
  // One man in seven goes without.
  EXPECT_GT(beardlessMen, 0);
  // One in seven of 50 is about 7, so this limit leaves plenty of room.
  EXPECT_LT(beardlessMen, 25);
  EXPECT_EQ(beardedWomen, 0);
}

class HalloweenTest : public ClearingTest {
 protected:
  // The day is handed to the game, so the test does not depend on the real calendar.
  HalloweenTest() : ClearingTest({.today = {2026, 10, 31}}) {}
};

TEST_F(HalloweenTest, FodderDressesAsGhostPiratesAndKeepsItsGear) {
  Character& troll = CharacterFactory::CreateFodder(CharacterType::Troll, 1);
  troll.SetItem1(LootFactory::Create(EquipmentType::Sword1));
  Put(troll, {7, 7});
  EXPECT_EQ(troll.GetCharacterType(), CharacterType::Troll);
  // Only the sprites change: the type above is still the troll's, and the sword below must still
  // be in its hand.
  EXPECT_TRUE(troll.Rig()->SpritesMatchType(CharacterType::Ghost_Pirate));
  EXPECT_NE(troll.Rig()->GetPart(Item_Front).sprite, nullptr);

  // Robots are fodder too, but they keep their own look on this day.
  const Character& robot = Put(CharacterFactory::CreateFodder(CharacterType::Robot, 1), {7, 7});
  EXPECT_TRUE(robot.Rig()->SpritesMatchType(CharacterType::Robot));
}

}  // namespace
}  // namespace bw
