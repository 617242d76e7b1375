/*
 * Checks how the hero's input and the monsters' plans turn into moves and strikes. Most tests lay
 * out a few nodes, play turns with the keys and look at where everybody stands afterwards. Nodes
 * are often swapped between turns, so that a plan made earlier meets a map that has changed.
 */
#include <set>

#include "characters/clearing_test.h"
#include "characters/controllers/action_grid.h"
#include "characters/controllers/dragon_controller.h"
#include "ui_kit/message_box.h"
#include "world/fog/clouds.h"

namespace bw {
namespace {

using ControllerTest = ClearingTest;
using enum EquipmentType;

// Every cell that `plan` is seen to choose.
std::set<std::string> TargetsOf(Character& character, const std::function<void()>& plan) {
  std::set<std::string> cells;
  // Equally good cells are chosen at random; with two of them, 50 draws all but rule out missing
  // one.
  for (int i = 0; i < 50; ++i) {
    plan();
    cells.insert(character.Controller().TargetNode()->WorldAreaCoords().ToString());
  }
  return cells;
}

TEST_F(ControllerTest, KeysAndCursorFollowWhatIsPossible) {
  Put(NodeType::Water, kMiddle + Direction::West);
  Turn();
  EXPECT_FALSE(ThePlayer().GetActionGrid().Offers(Direction::West));
  const int year = Game().CurrentYear();
  // The way left is water, so this key must not use up a year.
  Turn(Key::Left);

  MessageBox::Show({.title = "In the way"});
  // The open message box keeps the key from the hero, so the year still stands.
  Press(Key::Up);
  Settle();
  EXPECT_EQ(Game().CurrentYear(), year);
  // A diagonal neighbour is out of reach although its node is empty.
  EXPECT_FALSE(ThePlayer().Controller().CanMoveToCoords(kMiddle + Coords{1, 1}));

  Give(Swimmer);
  // The new trait counts at once, without a turn in between.
  EXPECT_TRUE(ThePlayer().GetActionGrid().Offers(Direction::West));
  Turn(Key::Left);
  EXPECT_EQ(ThePlayer().WorldAreaCoords(), kMiddle + Direction::West);
}

TEST_F(ControllerTest, AHeroStrandedInOpenWaterCanStillLetAYearPass) {
  Give(Swimmer);
  for (const Direction direction : kEnumValues<Direction>) Put(NodeType::Water, kMiddle + direction);
  // Losing the trait with water all round leaves the hero no way to go, yet Space must still end
  // the year.
  ThePlayer().SetTrait1(nullptr);
  const int year = Game().CurrentYear();
  Turn();
  EXPECT_EQ(Game().CurrentYear(), year + 1);
}

TEST_F(ControllerTest, ARaftCannotBeDroppedOnTheWayOntoWater) {
  Put(NodeType::Water, kMiddle + Direction::West);
  Give(Raft1);
  const Vec2 slot = FindReachable("Item1")->CanvasRect().Center();
  // There is no Settle after the key, because the click has to land while the hero is still on its
  // way.
  Press(Key::Left);
  ClickAt(slot);
  Settle();
  EXPECT_TRUE(ThePlayer().HasEquipment(Raft1));
}

TEST_F(ControllerTest, MonstersTakeTheShortestWayAndFleeFromCrowds) {
  Character& troll = PutTroll({4, 7});
  // From (4,7) to (5,8) takes two steps, and either of these two cells can be the first.
  troll.ControllerAI()->HeadFor({5, 8});
  EXPECT_EQ(TargetsOf(troll, [&] { troll.Controller().RefreshPossibleMoves(false, true); }),
            (std::set<std::string>{"(4,8)", "(5,7)"}));

  PutTroll({4, 8});
  // The other troll blocks (4,8) and the water (3,7), which leaves two of the four sides to flee
  // to.
  Put(NodeType::Water, {3, 7});
  EXPECT_EQ(TargetsOf(troll, [&] { troll.Controller().PrepareFlee(); }),
            (std::set<std::string>{"(4,6)", "(5,7)"}));

  // Now all four sides are closed, and the troll's target becomes the node it stands on.
  for (const Coords cell : {Coords{4, 8}, Coords{4, 6}, Coords{5, 7}}) Put(NodeType::Water, cell);
  troll.Controller().PrepareFlee();
  EXPECT_EQ(troll.Controller().TargetNode(), troll.HostNode());
}

TEST_F(ControllerTest, TheDragonChasesIdolsAndBones) {
  Character& dragon = Put(CharacterFactory::CreateBoss(BossType::Dragon), {1, 5});
  int roars = 0;
  dynamic_cast<DragonController&>(dragon.Controller()).ActionComplete.Subscribe(this, [&] { ++roars; });
  const auto shows = [&](std::string_view bubble) { return dragon.Object().FindChild(bubble)->ActiveSelf(); };
  Area().CloseAll();

  Give(Idol);
  Give(Bone2);
  Settle();
  // The hero carries both lures, and the idol comes before the bone.
  EXPECT_TRUE(shows("Idol Bubble") && !shows("Bone Bubble"));
  // Being lured must not lift the fog over the dragon.
  EXPECT_FALSE(Area().GetClouds().IsOpen({1, 5}));

  // The idol is in the first slot. Without it the bone draws the dragon, which comes one cell
  // nearer in two turns.
  ThePlayer().SetItem1(nullptr);
  Turn();
  Turn();
  EXPECT_EQ(dragon.WorldAreaCoords(), (Coords{2, 5}));
  EXPECT_TRUE(shows("Bone Bubble"));

  dragon.Life().SetLifespan(0);
  // The dragon is dead by now, so this idol must neither show a bubble nor add to the count.
  Give(Idol);
  Settle();
  EXPECT_FALSE(shows("Idol Bubble") || shows("Bone Bubble"));
  EXPECT_EQ(roars, 1);
}

TEST_F(ControllerTest, TheGhostHauntsOneTownOnly) {
  Put(NodeType::Town, {2, 4});
  // The ghost starts between the home town at {2, 2} and this one, equally near to both.
  const Character& ghost = Put(CharacterFactory::CreateBoss(BossType::ShadowKing), {2, 3});
  const auto haunted = [] { return std::ranges::count_if(Area().Towns(), &Town::Haunted); };
  Turn();
  EXPECT_EQ(haunted(), 0);
  Turn();
  EXPECT_EQ(haunted(), 1);
  // Further turns must not bring it to the second town, and it has no destination left.
  for (int i = 0; i < 3; ++i) Turn();
  EXPECT_EQ(haunted(), 1);
  EXPECT_FALSE(ghost.ControllerAI()->UseDestination());
}

TEST_F(ControllerTest, ARobotStrikesOnceAYearUntilTheImprovementFalls) {
  const Coords site = kHome + Direction::East;
  LifespanTracker& life = *Put(NodeType::Museum, site).Life();
  life.SetLifespan(15);
  Character& robot = Put(CharacterFactory::CreateFodder(CharacterType::Robot, 1), site);
  robot.SetItem1(LootFactory::Create(Key));
  int completions = 0;
  robot.ActionComplete.Subscribe(this, [&] { ++completions; });

  Turn();
  // Starts a turn a second time in the same year. The first blow took 15 to 5, and another would
  // take it below zero.
  Area().TurnStarted();
  EXPECT_EQ(life.Lifespan(), 5);
  // The next blow of 10 is more than the 5 left, so the museum gives way to a building site; its
  // tracker is not to be read after this.
  Turn();
  EXPECT_EQ(At(site).Type(), NodeType::BuildLocation);
  Turn();
  EXPECT_FALSE(robot.ControllerAI()->UseDestination());
  // A blow struck while it plans a flight would otherwise end its combat early.
  EXPECT_EQ(completions, 0);
}

TEST_F(ControllerTest, AJumperJumpsEveryFifthTurnToAPlaceThatStillExists) {
  Put(NodeType::Sand, {7, 2});
  const Character& wurm = Put(CharacterFactory::CreateBoss(BossType::SandWurm), {7, 7});
  // The sand that was there when the wurm arrived is gone before it jumps, so a goal remembered
  // from then would be stale.
  Put(NodeType::Empty, {7, 2});
  Put(NodeType::Sand, {3, 7});
  for (int i = 0; i < 5; ++i) Turn();
  EXPECT_EQ(wurm.WorldAreaCoords(), (Coords{7, 7}));
  Turn();
  EXPECT_EQ(wurm.WorldAreaCoords(), (Coords{3, 7}));
}

TEST_F(ControllerTest, EachStormStrikesAnUnshelteredHero) {
  // The word enum is needed, since Key alone now means the piece of equipment.
  const auto lossToTwoStorms = [&](Direction side, enum Key key) {
    const int before = ThePlayer().Life().Lifespan();
    for (int i = 0; i < 2; ++i)
      Put(CharacterFactory::CreateThunderstorm(), ThePlayer().WorldAreaCoords() + side);
    Turn(key);
    return before - ThePlayer().Life().Lifespan();
  };
  // Two storms cost 10 years of lifespan together; a loss of 5 would mean that only one of them
  // struck.
  EXPECT_EQ(lossToTwoStorms(Direction::East, Key::Right), 10);
  Give(FireWalker);
  ASSERT_TRUE(ThePlayer().Abilities().BlocksEnvironmentalDamage);
  EXPECT_EQ(lossToTwoStorms(Direction::North, Key::Up), 0);
}

}  // namespace
}  // namespace bw
