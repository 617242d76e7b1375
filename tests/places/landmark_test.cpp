/*
 * Checks places that act on the map or on the hero: an eruption that floods ground, a drink that
 * trades years for boons, a fountain that refills, and buildings that lift the fog. Put sets one
 * near the hero's clearing, a stay or a step lets it act, and cells, fog or toasts show the
 * result. Chance is pinned down by drawing from a copy of the game's dice beforehand, or by
 * averaging many draws.
 */
#include "engine/base/dice.h"
#include "loot/loot_producer.h"
#include "places/landmarks/volcano.h"
#include "places/landmarks/witch_cauldron.h"
#include "places/place_test.h"
#include "world/fog/clouds.h"

namespace bw {
namespace {

class LandmarkTest : public PlaceTest {
 protected:
  static auto OpenCells() {
    return std::ranges::count_if(Area().Cells(), [](Coords cell) { return Area().GetClouds().IsOpen(cell); });
  }
};

TEST_F(LandmarkTest, AVolcanoEruptsOnItsYearAndFloodsOnlyOpenGround) {
  const Coords north = Middle() + Direction::North;
  const Coords south = Middle() + Direction::South;
  Put(NodeType::BorderPath, south + Direction::South);
  Teleport(Put(NodeType::Sand, West()));
  const int year = Put<Volcano>(NodeType::Volcano, Middle()).EruptionYear();
  // The hero would otherwise not be sure to outlive the jump to the eruption.
  ThePlayer().Life().AddLifespan(year);
  // The first Stay leads to the year before the eruption, when the ground is still dry, and the
  // second to the eruption itself.
  Game().SetCurrentYear(year - 2);
  Stay();
  EXPECT_EQ(At(north).Type(), NodeType::Empty);

  Stay();
  WaitForToast("SpecialEvent Eruption Title");
  EXPECT_EQ(At(north).Type(), NodeType::Water);
  EXPECT_EQ(At(West()).Type(), NodeType::Sand);
  // Nobody may be shut in: the way to a border path stays open.
  EXPECT_EQ(At(south).Type(), NodeType::Empty);

  Reload();
  auto& volcano = dynamic_cast<Volcano&>(At(Middle()));
  EXPECT_TRUE(volcano.Cleared());
  // The next eruption is set 20 to 30 years after this one, and both it and the cleared state have
  // to come through the load.
  EXPECT_GE(volcano.EruptionYear(), year + 20);
  EXPECT_LE(volcano.EruptionYear(), year + 30);
}

TEST(BrewTest, CriticalsAreAsRareAsTheyShouldBe) {
  constexpr int kSips = 200000;
  Dice dice(7);
  std::map<Brew::Luck, double> share;
  // Each draw adds 1/200000 to its kind, and a kind not yet in the map starts at 0, so the sums
  // are shares of the whole.
  for (int i = 0; i < kSips; ++i) share[Brew::Draw(dice).luck] += 1.0 / kSips;
  // The expected share is 0.0375. Over 200000 draws its standard deviation is about 0.0004, so a
  // tolerance of 0.002 leaves room for chance but not for a wrong rate.
  EXPECT_NEAR(share[Brew::Luck::CriticalHit], 3.0 / 80, 0.002);
  EXPECT_NEAR(share[Brew::Luck::CriticalFail], 21.0 / 880, 0.002);
}

TEST_F(LandmarkTest, TheCauldronTradesLifeForBoonsWithoutAYearPassing) {
  Visit(Put(NodeType::WitchCauldron, East()));
  const int year = Game().CurrentYear();
  Player& hero = ThePlayer();
  for (int sip = 0; sip < 12; ++sip) {
    // Without a trait beforehand, having one after the sip means that this sip gave it.
    hero.SetTrait1(nullptr);
    // This is a copy, so drawing from it leaves the game's own dice where they are, and the
    // cauldron then draws the very same brew.
    Dice dice = Dice::Game();
    const Brew brew = Brew::Draw(dice);
    const int life = hero.Life().RemainingLife();
    const int strength = hero.Strength();

    Step(Key::Enter);

    EXPECT_EQ(hero.Life().RemainingLife(), life - brew.YearsLost());
    // Critical results follow other rules for the boon, so they are checked for the years lost and
    // no further.
    if (brew.luck != Brew::Luck::Normal) continue;
    EXPECT_EQ(hero.Strength() - strength, brew.boost == Brew::Boost::Strength ? brew.payOut : 0);
    EXPECT_EQ(hero.Trait1() != nullptr, brew.boost == Brew::Boost::Trait);
  }
  EXPECT_EQ(Game().CurrentYear(), year);
}

TEST_F(LandmarkTest, ASipTooManyEndsTheGame) {
  Visit(Put(NodeType::WitchCauldron, East()));
  // Leaves exactly one year: with 40 remaining this adds -39.
  ThePlayer().Life().AddLifespan(1 - ThePlayer().Life().RemainingLife());
  // The condition itself presses the key, so the hero goes on sipping for as long as the wait
  // polls it.
  WaitUntil("the hero's death", [this] {
    Press(Key::Enter);
    return Game().State() == GameState::GameOver;
  });
  // The game manager is destroyed on the way to the menu, so Game() must not be used from here on.
  WaitUntil("the menu", [] { return !GameManager::Exists(); });
}

TEST_F(LandmarkTest, EveryPlaceOnTheMapCanDescribeItselfInEveryLanguage) {
  Put(NodeType::Station, West());
  Put(NodeType::Lighthouse, East());
  Put(NodeType::Caravan, Middle() + Direction::North);
  Put(NodeType::Airship1, Middle() + Direction::South);
  for (const std::string& language : Localization::Languages()) {
    Localization::SetLanguage(language);
    for (const WorldArea* area : Game().GetWorld().WorldAreas()) {
      for (const Node* node : area->Nodes()) {
        const std::string words = node->GetName() + node->GetDescription() + node->GetEnterText();
        // Text meant for players contains neither a brace nor an underscore, so either one points
        // to a placeholder or an internal name that was not replaced.
        EXPECT_EQ(words.find_first_of("{_"), words.npos) << words;
      }
    }
  }
}

TEST_F(LandmarkTest, TheFountainAnnouncesARefillOnlyOnceItHasBeenSeen) {
  const Coords cell = Middle() + Coords{1, 1};
  Node& fountain = Put(NodeType::FountainOfYouth, cell);
  Area().GetClouds().SetOpen(cell, false);
  fountain.Producer()->SpawnLoot();
  // A refill under the fog must not start a scene, so the game is still waiting for a move.
  EXPECT_TRUE(Game().WaitingForPlayerMove());

  Area().Open(cell);
  fountain.Producer()->SetSpawnDelay(1);
  Stay();
  WaitForToast("FountainOfYouth Name");
  EXPECT_FALSE(fountain.HasAction());
}

TEST_F(LandmarkTest, AnObservatoryRevealsFourCellsAYearUntilNoneIsLeft) {
  Put(NodeType::Observatory, Middle());
  const auto before = OpenCells();
  Stay();
  EXPECT_EQ(OpenCells(), before + 4);

  Area().OpenAll();
  // With a single closed cell left, fewer than the usual four can be revealed, and the observatory
  // has to cope with that.
  Area().GetClouds().SetOpen({0, 0}, false);
  Stay();
  EXPECT_EQ(OpenCells(), std::ssize(Area().Cells()));
}

TEST_F(LandmarkTest, ALighthouseRevealsADiscForEachGeneration) {
  Node& lighthouse = Put(NodeType::Lighthouse, {4, 4});
  Area().CloseAll();
  lighthouse.OnNewGenerationStarted();
  // The cells within a distance of 3 come to 7 in the middle row, 5 in each of the two rows on
  // either side, and 1 at each tip: 7 + 20 + 2 = 29.
  EXPECT_EQ(OpenCells(), 29);
}

}  // namespace
}  // namespace bw
