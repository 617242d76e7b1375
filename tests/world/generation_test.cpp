/*
 * Generates worlds from fixed dice seeds and checks rules that must hold whatever the dice say.
 * One test builds a fresh world per seed and hands it to the Expect functions, which follow its
 * passages and count its nodes; the others work on the world that the fixture has set up. A fresh
 * world is registered with the GameManager and the old quests are cleared before it generates, and
 * the fixture's world is put back before the fresh one is destroyed.
 */
#include <map>
#include <set>

#include "characters/player.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "engine/base/dice.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "loot/equipment.h"
#include "places/landmarks/lair.h"
#include "places/towns/town.h"
#include "places/travel/airship.h"
#include "quests/quest.h"
#include "quests/quest_manager.h"
#include "support/game_test.h"
#include "world/border/border_path.h"
#include "world/border/world_area_border.h"
#include "world/nodes/node_factory.h"
#include "world/world.h"
#include "world/world_layout.h"

namespace bw {
namespace {

using Census = std::map<NodeType, int>;

// What each area holds beside its open ground, its ring, its towns and their plots.
const Census& PlacesOf(AreaKind kind) {
  using enum NodeType;
  // Built once and returned by reference. ExpectPlaces compares only the kinds listed here, so a
  // place that is added to or dropped from an area's generation needs its count changed here too.
  static const std::map<AreaKind, Census> places{
      {AreaKind::Forest,
       {{Lair, 2}, {Forest, 8}, {Ruin, 3}, {Sand, 1}, {GoldMine, 2}, {Water, 6}, {Shop, 2}}},
      {AreaKind::Meadow,
       {{Lair, 2},
        {Forest, 6},
        {Ruin, 2},
        {Sand, 2},
        {GoldMine, 2},
        {Shop, 2},
        {Water, 6},
        {FlowerPatch, 4},
        {SwordInStone, 1},
        {SpiritStatue, 1},
        {LockedChest, 1}}},
      {AreaKind::Desert,
       {{Lair, 2},
        {Ruin, 1},
        {TraderShop, 1},
        {Shop, 1},
        {GoldMine, 3},
        {Rock, 8},
        {Sand, 8},
        {LockedChest, 1},
        {LockedTomb, 1},
        {Oasis, 1},
        {HiddenCave, 1},
        {Water, 4}}},
      {AreaKind::Island,
       {{Lair, 2}, {Water, 28}, {Oasis, 2}, {LockedChest, 2}, {TraderShop, 1}, {Dock, 1}, {Ruin, 2}}},
      {AreaKind::Swamp,
       {{Lair, 2},
        {Ruin, 2},
        {WitchCauldron, 2},
        {LockedTomb, 2},
        {GiantGrave, 2},
        {Water, 8},
        {Forest, 6},
        {LockedChest, 1},
        {Shop, 2},
        {GoldMine, 1},
        {Guild, 1}}},
      {AreaKind::Volcano,
       {{Lair, 2},
        {DoomTower, 1},
        {OfferingPot, 4},
        {Rock, 6},
        {LockedChest, 3},
        {Oracle, 1},
        {Sand, 1},
        {GoldMine, 2},
        {Volcano, 2},
        {Water, 9},
        {Shop, 1}}}};
  // Throws std::out_of_range for a kind of area without an entry.
  return places.at(kind);
}

// Walks breadth first from the first area. `reached` is both the queue and the list of areas seen,
// and as it grows during the walk, the loop goes by index: push_back may move the elements and
// would invalidate an iterator.
void ExpectConnected(const World& world) {
  std::vector<const WorldArea*> reached{world.WorldAreas().front()};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const BorderPath* path : reached[i]->FindNodes<BorderPath>()) {
      ASSERT_TRUE(path->Destination());
      const WorldArea* next = path->Destination()->HostWorldArea();
      if (std::ranges::count(reached, next) == 0) reached.push_back(next);
    }
  }
  EXPECT_EQ(reached.size(), 6U);
}

// Compares as multisets, so an area needs exactly one passage to each neighbor: two to the same
// one fail just as none does. An area diagonally across is about 1.41 spacings away and is no
// neighbor.
void ExpectPassages(const WorldArea& area) {
  std::multiset<const WorldArea*> neighbors;
  std::multiset<const WorldArea*> reached;
  for (const WorldArea* other : area.HostWorld().WorldAreas()) {
    if (glm::distance(area.Position(), other->Position()) == kAreaSpacing) neighbors.insert(other);
  }
  for (const BorderPath* path : area.FindNodes<BorderPath>()) {
    reached.insert(path->Destination()->HostWorldArea());
    // Passages come in pairs that lead to each other, whose ends lie two units apart.
    EXPECT_EQ(path->Destination()->Destination(), path);
    EXPECT_EQ(glm::distance(path->Position(), path->Destination()->Position()), 2);
    // Whoever comes through a passage must be able to step off it, so nothing beside it may block
    // the way.
    for (const Node* node : area.GetNeighbors(*path)) EXPECT_FALSE(NodeFactory::BlocksMovement(node->Type()));
  }
  EXPECT_EQ(reached, neighbors);
}

void ExpectPlaces(const WorldArea& area) {
  Census census;
  for (const Coords cell : area.Cells()) {
    const Node* node = area.GetNodeAt(cell);
    ASSERT_TRUE(node);
    // With coordinates from 0 to 9, only 0 and 9 leave no remainder, which makes the outermost
    // cells the ring.
    const bool onRing = cell.x % 9 == 0 || cell.y % 9 == 0;
    EXPECT_EQ(node->Type() == NodeType::Border || node->Type() == NodeType::BorderPath, onRing);
    ++census[node->Type()];
  }
  // Kinds without an entry, such as the ground and the ring, are counted but not compared. A
  // listed kind that is absent reads as 0 here, and so fails its expectation.
  for (const auto& [type, count] : PlacesOf(area.Kind())) {
    EXPECT_EQ(census[type], count) << EnumName(type) << " in " << area.ToString();
  }
  EXPECT_EQ(area.Towns().size(), area.Kind() == AreaKind::Volcano ? 1U : 4U);
}

// The meadow and the volcano have no boss. The assertion returns on a mismatch, so the lines
// below, which pick other areas, don't follow a null pointer.
void ExpectBoss(const WorldArea& area) {
  const Character* boss = area.Boss();
  ASSERT_EQ(boss == nullptr, area.Kind() == AreaKind::Meadow || area.Kind() == AreaKind::Volcano);
  if (area.Kind() == AreaKind::Desert) EXPECT_EQ(boss->HostNode()->Type(), NodeType::Sand);
  if (area.Kind() == AreaKind::Island) EXPECT_EQ(boss->HostNode()->Type(), NodeType::Water);
  if (area.Kind() == AreaKind::Swamp) EXPECT_TRUE(boss->HasEquipment(EquipmentType::Vampire));
}

// An area holds at most one of the two, and the forest and the volcano hold neither.
void ExpectFountainAndBank(const World& world) {
  Census census;
  for (const WorldArea* area : world.WorldAreas()) {
    const auto fountains = area->FindNodes(NodeType::FountainOfYouth);
    const auto banks = area->FindNodes(NodeType::Bank);
    const bool atAnEnd = area->Kind() == AreaKind::Forest || area->Kind() == AreaKind::Volcano;
    EXPECT_LE(fountains.size() + banks.size(), atAnEnd ? 0U : 1U);
    // Counts the loot that lies at the fountain, not the fountain itself, so one without loot adds
    // 0 and fails the total below.
    for (const Node* fountain : fountains)
      census[NodeType::FountainOfYouth] += std::ssize(fountain->LootHosts());
    census[NodeType::Bank] += std::ssize(banks);
  }
  EXPECT_EQ(census, (Census{{NodeType::Bank, 1}, {NodeType::FountainOfYouth, 1}}));
}

class GenerationTest : public GameTest {
 protected:
  // Reaches the fixture's world through the parts, so that a test can still find it after giving
  // the manager another one with SetWorld().
  static World& TheWorld() { return *GameManager::Instance().Parts().gameWorld; }
};

TEST_F(GenerationTest, HoldsItsPromisesOnAThousandSeeds) {
  GameManager& game = GameManager::Instance();
  // Stops after the first seed that fails, whose number the trace shows.
  for (int seed = 0; seed < 1000 && !HasFailure(); ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // Seeded before the world is built, so that a failing seed gives the same world again.
    Dice::SeedAll(seed);
    World& world = BuildWorld(Scene::Root());
    game.SetWorld(world);
    game.GetQuestManager().Clear();
    world.Generate();

    const Vec2 start = world.WorldAreas().front()->Position();
    // A coordinate of exactly one spacing counts as the middle of a side, which a corner has on
    // neither axis.
    EXPECT_TRUE(start.x != kAreaSpacing && start.y != kAreaSpacing) << "the first area is not in a corner";
    ExpectConnected(world);
    ExpectFountainAndBank(world);
    std::multiset<int> difficulties;
    for (const WorldArea* area : world.WorldAreas()) {
      difficulties.insert(area->Difficulty());
      ExpectPassages(*area);
      ExpectPlaces(*area);
      ExpectBoss(*area);
    }
    // Which area gets which difficulty is open, but the six values are fixed.
    EXPECT_EQ(difficulties, (std::multiset{1, 1, 2, 2, 3, 4}));

    // The manager must let go of the generated world before that is destroyed.
    game.SetWorld(TheWorld());
    world.Object().Destroy();
    Frames();
  }
}

TEST_F(GenerationTest, PlacesAndAreasShareTheirQuests) {
  const WorldArea& forest = *TheWorld().FindArea(AreaKind::Forest);
  std::multiset<int> indices;
  for (const Node* ruin : forest.FindNodes(NodeType::Ruin)) indices.insert(ruin->GetQuest()->Index());
  // Each of the forest's three ruins has a quest of its own, with no index used twice.
  EXPECT_EQ(indices, (std::multiset{1, 2, 3}));

  const std::map<AreaKind, std::size_t> counts{{AreaKind::Forest, 7}, {AreaKind::Meadow, 7},
                                               {AreaKind::Desert, 7}, {AreaKind::Island, 7},
                                               {AreaKind::Swamp, 8},  {AreaKind::Volcano, 3}};
  for (const WorldArea* area : TheWorld().WorldAreas()) {
    EXPECT_EQ(area->Quests().size(), counts.at(area->Kind())) << area->ToString();
    for (const Node* node : area->Nodes()) {
      // A place's quest must be the very one in its area's list, and be there once. Places without
      // a quest are passed over.
      if (node->GetQuest()) EXPECT_EQ(std::ranges::count(area->Quests(), node->GetQuest()), 1);
    }
  }
}

TEST_F(GenerationTest, TheAirshipAndTheCaravanNeverUseUpTheEmptyCells) {
  const auto emptyCells = [] {
    std::size_t count = 0;
    for (const WorldArea* area : TheWorld().WorldAreas()) count += area->EmptyCoords().size();
    return count;
  };
  const std::size_t before = emptyCells();
  for (int i = 0; i < 300; ++i) {
    // Alternates between the two ways to call it: even rounds bring the airship to the hero's area
    // and show it, odd ones leave it hidden.
    const bool toHero = i % 2 == 0;
    const auto [first, second] = TheWorld().MoveAirship(toHero);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(dynamic_cast<Airship&>(*first).ConnectedAirship(), second);
    EXPECT_NE(first->HostWorldArea(), second->HostWorldArea());
    EXPECT_NE(second->HostWorldArea()->Kind(), AreaKind::Volcano);
    EXPECT_EQ(first->Renderer().Enabled(), toHero);
    if (toHero) EXPECT_EQ(first->HostWorldArea(), ThePlayer().HostWorldArea());
    EXPECT_NE(TheWorld().MoveCaravan()->HostWorldArea()->Kind(), AreaKind::Forest);
  }
  // Two airships and a caravan take three cells. Each move has to give back the cells it leaves:
  // 300 rounds that kept them would use up 900.
  EXPECT_EQ(emptyCells(), before - 3);
}

TEST_F(GenerationTest, ABossIsArmedByItsAreasDifficulty) {
  // The traits at difficulty 1 to 4. The swamp's boss wears a vampire in place of one of them.
  const std::pair<AreaKind, std::array<int, 4>> traitsAt[] = {{AreaKind::Forest, {0, 1, 2, 2}},
                                                              {AreaKind::Swamp, {1, 1, 2, 2}}};
  for (const auto& [kind, traits] : traitsAt) {
    WorldArea& area = *TheWorld().FindArea(kind);
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
      int rare = 0;
      int common = 0;
      for (int seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(testing::Message()
                     << area.ToString() << " of difficulty " << difficulty << ", seed " << seed);
        Dice::SeedAll(seed);
        // Ends the present boss's life first, so that SpawnBoss() fills a vacant post.
        area.Boss()->Life().SetLifespan(0);
        area.SetDifficulty(difficulty);
        area.SpawnBoss();
        const Character& boss = *area.Boss();
        int count = 0;
        for (const EquipmentPtr& trait : {boss.Trait1(), boss.Trait2()}) {
          if (!trait) continue;
          ++count;
          EXPECT_EQ(trait->Category(), LootCategory::Combat);
          ++(trait->Rarity() >= 2 ? rare : common);
        }
        // Difficulty counts from 1 and the array from 0, so difficulty 3 reads traits[2], which is
        // 2.
        EXPECT_EQ(count, traits[difficulty - 1]);
        if (kind == AreaKind::Swamp) EXPECT_TRUE(boss.HasEquipment(EquipmentType::Vampire));
      }
      // A great boss's traits are always rare, a lesser one's once in fifteen times.
      if (difficulty > 2) EXPECT_EQ(common, 0);
      // One trait for each of 30 seeds makes 30 in all, so at least 16 of them must be common.
      if (kind == AreaKind::Forest && difficulty == 2) EXPECT_GT(common, rare);
    }
  }
}

TEST_F(GenerationTest, AFullWorldSkipsThePlacement) {
  for (WorldArea* area : TheWorld().WorldAreas()) {
    const std::size_t room = area->EmptyCoords().size();
    // Asks for 100, more than an area has free, and must get just as many as there was room for.
    // That leaves no empty cell for the moves below, which then return null instead of a node.
    EXPECT_EQ(area->PlaceNodesRandomly(NodeType::Sand, 100).size(), room);
  }
  EXPECT_EQ(TheWorld().MoveAirship(false), (std::array<Node*, 2>{}));
  EXPECT_EQ(TheWorld().MoveCaravan(), nullptr);
}

}  // namespace
}  // namespace bw
