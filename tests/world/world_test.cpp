/*
 * Plays short scenes on the running game's world and checks what is left afterwards: who stands
 * where, which cells are open, and what a save gives back. Most scenes clear away the monsters or
 * close the fog first, so that only the rule under test can cause the result. StayOn() then puts
 * the hero on a place and lets it act on him. The tests of saved data feed hand-made bytes to the
 * readers, including those of earlier save versions.
 */
#include "world/world.h"

#include "characters/character_factory.h"
#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "engine/storage/binary.h"
#include "loot/loot_factory.h"
#include "loot/loot_host.h"
#include "places/clearable/node_cleared_handler.h"
#include "places/towns/town.h"
#include "places/water/oasis.h"
#include "quests/quest.h"
#include "support/game_test.h"
#include "world/areas/area_ground.h"
#include "world/border/border_path.h"
#include "world/border/world_area_border.h"
#include "world/fog/clouds.h"
#include "world/nodes/node_factory.h"

namespace bw {
namespace {

class WorldTest : public GameTest {
 protected:
  // Looked up again on each call, so after StartGame() it gives the new world. A reference kept
  // from before must not be used then.
  static WorldBase& TheWorld() { return GameManager::Instance().GetWorld(); }
  static WorldArea& Area(AreaKind kind = AreaKind::Forest) { return *TheWorld().FindArea(kind); }

  // Nobody but the hero is left to get in the way.
  static void ClearOfMonsters() {
    for (WorldArea* area : TheWorld().WorldAreas()) {
      // Walks a copy, because RemoveCharacter() changes the area's own list.
      for (Character* character : std::vector(area->Characters())) {
        if (character->IsPlayer()) continue;
        // Node and area both list the character, so both must drop it before its object is
        // destroyed.
        character->HostNode()->RemoveCharacter(*character);
        area->RemoveCharacter(*character);
        character->Object().Destroy();
      }
    }
  }

  // For places that act on a hero who stays, such as a passage, a lava field or an oasis. Returns
  // once things have settled, so a test can check the outcome at once.
  void StayOn(Node& node) {
    Teleport(node);
    Press(Key::Space);
    Settle();
  }
};

TEST_F(WorldTest, PositionsRoundToCellsWithHalvesGoingToTheEvenOne) {
  const WorldArea& area = Area();
  // Cell {0, 0} is centered 5 to the left of and below the area's position. An x of -4.6 is 0.4
  // from that center and rounds to 0.
  EXPECT_EQ(TheWorld().GetNode(area.Position() + Vec2(-4.6F, -5)), area.GetNodeAt({0, 0}));
  // Counted from cell 0, -5.5 and 0.5 become -0.5 and 5.5, whose even neighbors are 0 and 6.
  EXPECT_EQ(TheWorld().GetNode(area.Position() + Vec2(-5.5F, 0.5F)), area.GetNodeAt({0, 6}));
  // This x becomes 9.5 and rounds to 10, one past the last column.
  EXPECT_EQ(TheWorld().GetNode(area.Position() + Vec2(4.5F, 0)), nullptr);
  // Far too large for an int. Converting such a float is undefined, so the range has to be checked
  // before.
  EXPECT_EQ(TheWorld().GetNode(Vec2(-3e38F, 3e38F)), nullptr);
}

TEST_F(WorldTest, ANewNodeTakesOverWhatStoodOnTheOldOne) {
  const Coords cell = Area().EmptyCoords().front();
  // A Ref turns false once its object is destroyed, which shows below that the old node is gone
  // while the key's host lives on.
  const Ref<Node> old = Area().GetNodeAt(cell);
  Character& troll = CharacterFactory::CreateFodder(CharacterType::Troll, 1);
  Teleport(*old);
  Area().AddCharacter(troll, cell, /*moveCharacter=*/true);
  const Ref<LootHost> key = old->AddLoot(LootFactory::Create(EquipmentType::Key));

  const Node& node = Area().PlaceNode(NodeType::Sand, cell, /*initialize=*/true);

  EXPECT_FALSE(old);
  // Both are carried over in the order in which they came.
  EXPECT_EQ(node.Characters(), (std::vector<Character*>{&ThePlayer(), &troll}));
  EXPECT_EQ(troll.HostNode(), &node);
  // Lower rows are drawn in front. In row 3 the node gets 7000, the hero 7300 and the troll 7030,
  // so he covers it.
  EXPECT_EQ(node.SortingOrder(), (10 - cell.y) * 1000);
  EXPECT_EQ(ThePlayer().SortingOrder(), node.SortingOrder() + 300);
  EXPECT_EQ(troll.SortingOrder(), node.SortingOrder() + 30);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->GetLoot()->HostNode(), &node);
}

TEST_F(WorldTest, TheMovesOfATurnEndOnceEvenWhenAWalkerLeaves) {
  Area().OpenAll();
  int ends = 0;
  TheWorld().MoveCharactersComplete.Subscribe(this, [&] { ++ends; });
  TheWorld().TurnStarted();
  TheWorld().MoveCharacters();
  // Takes the monsters away while their moves are under way. The turn must still end, and only
  // once, or the game would wait for walkers that no longer exist.
  ClearOfMonsters();
  Wait(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(WorldTest, APassageCarriesTheHeroIntoTheNextAreaAndStaysFound) {
  ClearOfMonsters();
  BorderPath& path = *Area().FindNode<BorderPath>();
  WorldArea& next = *path.Destination()->HostWorldArea();
  StayOn(path);

  EXPECT_EQ(ThePlayer().HostNode(), path.Destination());
  EXPECT_TRUE(next.IsDiscovered());
  for (const WorldArea* area : TheWorld().WorldAreas()) {
    // The hero must have left his old area's list, not just have joined the new one.
    EXPECT_EQ(std::ranges::count(area->Characters(), &ThePlayer()), area == &next ? 1 : 0);
  }

  // Closes the fog and starts a generation, after which only what is remembered as found is open
  // again. The passage's neighbors stay closed, so it wasn't opened by a wider reveal.
  TheWorld().CloseAll();
  TheWorld().OnNewGenerationStarted();
  EXPECT_TRUE(TheWorld().IsOpen(path.Position()));
  for (const Node* node : Area().GetNeighbors(path)) EXPECT_FALSE(TheWorld().IsOpen(node->Position()));
}

TEST_F(WorldTest, AGuideRevealsOnlyTheTownsOfTheHerosArea) {
  ThePlayer().ReceiveLoot(LootFactory::Create(EquipmentType::Guide));
  // Closed after the guide is received, so that the towns found open below were opened by the new
  // generation.
  TheWorld().CloseAll();
  TheWorld().OnNewGenerationStarted();
  for (const Town* town : Area().Towns()) EXPECT_TRUE(TheWorld().IsOpen(town->Position()));
  for (const Town* town : Area(AreaKind::Meadow).Towns()) EXPECT_FALSE(TheWorld().IsOpen(town->Position()));
}

TEST_F(WorldTest, ShoresFollowTheLand) {
  // A lake of three cells, whose north-western cell is missing.
  for (const Coords cell : Area().Cells()) {
    // Other water could touch the lake and change its shore.
    if (Area().Holds(cell, NodeType::Water)) Area().PlaceNode(NodeType::Empty, cell, /*initialize=*/true);
  }
  Area().PlaceNode(NodeType::Water, {0, 0}, /*initialize=*/true);
  Area().PlaceNode(NodeType::Water, {1, 0}, /*initialize=*/true);
  Area().PlaceNode(NodeType::Oasis, {1, 1}, /*initialize=*/true);

  // From {1, 0}, the water goes on to the north, where the oasis counts as water, and to the west.
  // East is land, and south lies outside the area and counts as land. These two sides meet in the
  // one corner, at the south-east; the missing cell to the north-west, between two wet sides,
  // makes the convex one.
  const Shore shore = Shore::At(Area(), {1, 0});
  EXPECT_EQ(shore.edges, (std::array{false, false, true, true}));
  EXPECT_EQ(shore.corners, (std::array{false, false, true, false}));
  EXPECT_EQ(shore.convexCorners, (std::array{true, false, false, false}));
}

TEST_F(WorldTest, BogAndLavaHurtTheUnprotected) {
  ClearOfMonsters();
  // Measures the difference over a single stay, so the years lost in earlier calls don't matter.
  const auto yearsLostIn = [&](AreaKind kind) {
    Node& water = *Area(kind).FindNodes(NodeType::Water).front();
    const int before = ThePlayer().Life().Lifespan();
    StayOn(water);
    return before - ThePlayer().Life().Lifespan();
  };
  // Without the swimmer the hero can't enter water at all, so it is received before the stays are
  // measured.
  EXPECT_FALSE(Area().FindNode<Water>()->CharacterCanMoveTo(&ThePlayer()));
  ThePlayer().ReceiveLoot(LootFactory::Create(EquipmentType::Swimmer));
  EXPECT_EQ(yearsLostIn(AreaKind::Forest), 0);
  EXPECT_EQ(yearsLostIn(AreaKind::Swamp), 2);
  EXPECT_EQ(yearsLostIn(AreaKind::Volcano), 5);
  ThePlayer().ReceiveLoot(LootFactory::Create(EquipmentType::FireWalker));
  EXPECT_EQ(yearsLostIn(AreaKind::Volcano), 0);
}

TEST_F(WorldTest, AnUndugOasisHasATreasureAfterALoad) {
  ClearOfMonsters();
  WorldArea& desert = Area(AreaKind::Desert);
  const Oasis& saved = *desert.FindNode<Oasis>();
  // PlaceNode() below replaces `saved`, so its quest and its bytes are taken out first.
  const QuestPtr quest = saved.GetQuest();
  BinaryWriter writer;
  saved.SaveObjects(writer);
  auto& oasis =
      dynamic_cast<Oasis&>(desert.PlaceNode(NodeType::Oasis, saved.WorldAreaCoords(), /*initialize=*/false));
  BinaryReader reader(writer.Bytes());
  oasis.LoadObjects(reader, save_version::kCurrent);
  oasis.SetQuest(quest);

  const auto treasure = std::dynamic_pointer_cast<Equipment>(oasis.GetLoot());
  ASSERT_TRUE(treasure);
  ThePlayer().ReceiveLoot(LootFactory::Create(EquipmentType::Swimmer));
  StayOn(oasis);
  EXPECT_EQ(ThePlayer().Item1(), treasure);
  EXPECT_TRUE(quest->Complete());
  EXPECT_FALSE(oasis.HasAction());
}

TEST_F(WorldTest, ALoadRebuildsTheLinksAndKeepsTheFogOverWhatLandedInIt) {
  const auto gameWorld = []() -> World& { return dynamic_cast<World&>(TheWorld()); };
  const auto passages = [] {
    std::vector<std::pair<Vec2, Vec2>> ends;
    for (const WorldArea* area : TheWorld().WorldAreas()) {
      for (const BorderPath* path : area->FindNodes<BorderPath>()) {
        // An end without a destination is recorded as (-1, -1), so a link lost in loading shows up
        // as a difference instead of a null access.
        ends.emplace_back(path->Position(), path->Destination() ? path->Destination()->Position() : Vec2(-1));
      }
    }
    return ends;
  };
  const auto before = passages();
  // The caravan lands in a cell under fog, and neither saving nor loading may open it.
  const Vec2 caravan = gameWorld().MoveCaravan()->Position();
  ASSERT_TRUE(SaveLoadManager::Save(GameManager::Instance(), 0));
  StartGame();

  EXPECT_EQ(passages(), before);
  EXPECT_TRUE(TheWorld().IsOpen(ThePlayer().Position()));
  EXPECT_FALSE(TheWorld().IsOpen(caravan));
  const Ref<Node> loaded = TheWorld().GetNode(caravan);
  EXPECT_EQ(loaded->Type(), NodeType::Caravan);
  // The loaded world must know its caravan again: moving it has to remove the loaded node, not add
  // a second one.
  gameWorld().MoveCaravan();
  EXPECT_FALSE(loaded);
}

TEST_F(WorldTest, NodesCarryANameOnlyInTheVersionsThatStoredOne) {
  // The length is given because a plain literal would end at its first zero.
  const std::string bare("\0\0", 2);
  // A stored string is its length and then its letters, here 3 and Elm.
  const std::string named = bare + "\3Elm";
  for (const auto& [version, bytes] : {std::pair{2, bare}, {3, named}, {6, named}, {7, bare}}) {
    Node& node = Area().PlaceNode(NodeType::Empty, Area().EmptyCoords().front(), /*initialize=*/false);
    BinaryReader reader(bytes);
    node.LoadObjects(reader, version);
    // Reading a name where none is stored, or skipping one that is, would leave the reader at the
    // wrong byte.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(node.Object().Name() == "Elm", bytes == named);
  }
}

TEST_F(WorldTest, TheBorderIsReadByNameFromOldFilesAndChecked) {
  WorldAreaBorder& border = Area().Border();
  BinaryWriter old;
  std::string expected;
  for (int piece = 0; piece < 16; ++piece) {
    old.WriteString("path_north_odd");
    // A piece that old files store by name is written back as two bytes.
    expected += "\3\3";
  }
  BinaryReader reader(old.Bytes());
  border.LoadObjects(reader, 2);
  BinaryWriter writer;
  border.SaveObjects(writer);
  EXPECT_EQ(writer.Bytes(), expected);

  for (const auto& [version, bytes] : {std::pair{2, "\2no"}, {7, "\4\1"}, {7, "\3\6"}}) {
    // The valid remainder makes sure that the reader stumbles over the bad piece and not over the
    // end of the data.
    const std::string padded = bytes + expected;
    BinaryReader damaged(padded);
    EXPECT_THROW(border.LoadObjects(damaged, version), CorruptData);
  }
}

TEST_F(WorldTest, EveryKindOfPlaceAnswersWithoutBeingPlaced) {
  int kinds = 0;
  for (const NodeType type : kEnumValues<NodeType>) {
    if (!NodeFactory::HasTemplate(type)) continue;
    ++kinds;
    EXPECT_NE(NodeFactory::GetName(type), "");
    // A brace left in the text would be a placeholder that nothing filled in.
    EXPECT_EQ(NodeFactory::GetDescription(type).find('{'), std::string::npos) << EnumName(type);
  }
  // Changes with each kind that gains or loses a template.
  EXPECT_EQ(kinds, 52);

  // Water, and what takes strength to clear, keep to themselves; a kind that is never placed blocks nothing.
  for (const auto& [type, blocks] : {std::pair{NodeType::Rock, true},
                                     {NodeType::Oasis, true},
                                     {NodeType::Water, true},
                                     {NodeType::Forest, false},
                                     {NodeType::Town, false},
                                     {NodeType::Road, false}}) {
    EXPECT_EQ(NodeFactory::BlocksMovement(type), blocks) << EnumName(type);
  }

  // A kind without a template gives an empty node and reports two problems, which are both taken
  // here.
  EXPECT_EQ(NodeFactory::CreateNode(NodeType::Road).Type(), NodeType::Empty);
  EXPECT_TRUE(TakeProblem("Nodes/Road"));
  EXPECT_TRUE(TakeProblem("empty node"));
}

}  // namespace
}  // namespace bw
