/*
 * Builds the areas from a data file, then either fills them for a new game or restores them from a
 * save. A new game gives out difficulties and positions first, since neighbours are found by
 * position, and then adds quests, borders and places. Loading takes two passes: the objects of all
 * areas, then the connections between them. The first and the last area are special throughout:
 * they keep the ends of the layout and get neither fountain nor bank. The airship and the caravan
 * move by being replaced with empty ground and placed anew.
 */
#include "world/world.h"

#include "core/game_manager.h"
#include "core/saves/references.h"
#include "core/saves/save_load_manager.h"
#include "engine/base/dice.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "loot/loot_producer.h"
#include "places/travel/airship.h"
#include "quests/quest_factory.h"
#include "quests/quest_manager.h"
#include "world/border/world_area_border.h"
#include "world/world_layout.h"

namespace bw {
namespace {

Data AreasFile() { return Data::Load("data/areas.toml"); }

// A quest of the whole world is known from the start, and is no news.
void AddWorldQuest(const QuestPtr& quest) {
  quest->SetDiscovered(true);
  quest->SetNewInfo(false);
  GameManager::Instance().GetQuestManager().AddQuest(quest, nullptr);
}

// Those that have an empty cell.
std::vector<WorldArea*> WithRoom(std::vector<WorldArea*> areas, const WorldArea* except = nullptr) {
  // The list came in by value, so the world's own list of areas stays whole.
  std::erase_if(areas,
                [except](const WorldArea* area) { return area == except || area->EmptyCoords().empty(); });
  return areas;
}

// Takes one of `areas`, which all have room, off the list and places a node there.
Node& PlaceInOneOf(std::vector<WorldArea*>& areas, NodeType type) {
  // The list must not be empty. Because the area leaves it, a second call with the same list lands
  // in another area.
  return *Dice::Game().Take(areas)->PlaceNodesRandomly(type, 1).front();
}

void LogLanding(std::string_view what, const Node& node) {
  Log::Info("placing {} in {} name: {}", what, node.HostWorldArea()->Object().Name(), node.GetName());
}

void TakeAway(Node& node) {
  node.HostWorldArea()->PlaceNode(NodeType::Empty, node.WorldAreaCoords(), /*initialize=*/true);
}

}  // namespace

World& BuildWorld(SceneObject& parent) {
  auto& world = parent.AddChild("World").Add<World>();
  for (const Data& table : AreasFile()["Areas"].Items()) world.AddArea(table);
  return world;
}

void World::Generate() {
  AssignDifficulties();
  PlaceAreas();
  SetAreaNeighbors();
  CreateWorldQuests();
  for (WorldArea* area : WorldAreas()) area->Border().Generate();
  WorldBase::Generate();
  // Comes last, so that the fountain and the bank take cells that are still empty after everything
  // else is placed.
  PlaceFountainAndBank();
}

void World::AssignDifficulties() {
  const Data list = AreasFile()["Difficulties"];
  auto difficulties = list.As<std::vector<int>>();
  for (WorldArea* area : WorldAreas()) {
    // An area that brings its own difficulty takes none from the list: of ten areas with two such,
    // eight draw, and the list needs at least eight entries. Spare entries go unused.
    if (area->Template().difficulty) continue;
    if (difficulties.empty()) list.Fail("there are more areas than difficulties");
    area->SetDifficulty(Dice::Game().Take(difficulties));
  }
}

// With five areas, the first gets position 0 and the last position 4, while the three between them
// draw positions 1 to 3 in random order. At least two areas are needed, because AreasBetween cuts
// one off each end.
void World::PlaceAreas() {
  const std::vector<Vec2> positions = DrawAreaPositions(static_cast<int>(WorldAreas().size()), Dice::Game());
  WorldAreas().front()->Object().SetLocalPosition(positions.front());
  std::vector<WorldArea*> between = AreasBetween();
  for (std::size_t i = 1; !between.empty(); ++i)
    Dice::Game().Take(between)->Object().SetLocalPosition(positions[i]);
  WorldAreas().back()->Object().SetLocalPosition(positions.back());
}

void World::SetAreaNeighbors() {
  for (WorldArea* area : WorldAreas()) {
    for (const Direction side : DirectionHelper::SideDirections) {
      const Coords step = Coords::DirectionToCoords(side);
      // Looks exactly one spacing away on each side, so all areas must have their positions by
      // now.
      area->SetNeighbor(side, GetArea(area->Position() + Vec2(step.x, step.y) * kAreaSpacing));
    }
  }
}

void World::CreateWorldQuests() {
  const auto areaCount = static_cast<int>(WorldAreas().size());
  _craftATownQuest = QuestFactory::CreateCraftATown();
  AddWorldQuest(_craftATownQuest);
  _connectStationsQuest = QuestFactory::CreateConnectStations();
  AddWorldQuest(_connectStationsQuest);
  _visitAllWorldsQuest = QuestFactory::CreateVisitAllWorlds();
  // One entry for each area, so the total follows the data file.
  _visitAllWorldsQuest->SetTotalListItems(areaCount);
  AddWorldQuest(_visitAllWorldsQuest);
  _killAllBossesQuest = QuestFactory::CreateKillAllBosses();
  _killAllBossesQuest->SetTotalListItems(areaCount);
  AddWorldQuest(_killAllBossesQuest);
}

void World::PlaceFountainAndBank() {
  std::vector<WorldArea*> areas = WithRoom(AreasBetween());
  if (areas.empty()) return;
  // A fountain whose template has no producer is placed all the same, but spawns nothing.
  if (LootProducer* spring = PlaceInOneOf(areas, NodeType::FountainOfYouth).Producer()) spring->SpawnLoot();
  // The fountain's area has left the list, so the bank stands elsewhere, or nowhere if only one
  // area had room.
  if (!areas.empty()) PlaceInOneOf(areas, NodeType::Bank);
}

std::vector<WorldArea*> World::AreasBetween() const {
  return {WorldAreas().begin() + 1, WorldAreas().end() - 1};
}

// Places the two ends of the airship in two different areas, and hides one of them: the second if
// the first is to be where the player is, otherwise the first. With fewer than two areas to choose
// from it returns two nulls, and by then the old ends are already gone.
std::array<Node*, 2> World::MoveAirship(bool bypassToPlayerWorldArea) {
  for (const WorldArea* area : WorldAreas()) {
    for (Node* airship : area->Airships()) TakeAway(*airship);
  }
  std::vector<WorldArea*> areas = WithRoom(WorldAreas(), /*except=*/FindArea(AreaKind::Volcano));
  if (areas.size() < 2) return {};

  WorldArea* firstArea = Dice::Game().Pick(areas);
  if (bypassToPlayerWorldArea) {
    const auto found = std::ranges::find(areas, GameManager::Instance().PlayerHostWorldArea());
    // The player's area is missing from the list if it is full or is the volcano; the first area
    // with room then takes its place.
    firstArea = found == areas.end() ? areas.front() : *found;
  }
  // Neither Pick nor the search took the area off the list, and the second end must not land there
  // too.
  std::erase(areas, firstArea);
  auto& first = dynamic_cast<Airship&>(*firstArea->PlaceNodesRandomly(NodeType::Airship1, 1).front());
  LogLanding("airship1 Part 1", first);
  auto& second = dynamic_cast<Airship&>(PlaceInOneOf(areas, NodeType::Airship1));
  second.SetConnectedAirship(&first);
  (bypassToPlayerWorldArea ? second : first).Renderer().SetEnabled(false);
  LogLanding("airship1 Part 2", second);
  return {&first, &second};
}

Node* World::MoveCaravan() {
  if (_caravan) TakeAway(*_caravan);
  std::vector<WorldArea*> areas = WithRoom(WorldAreas(), /*except=*/FindArea(AreaKind::Forest));
  if (areas.empty()) return nullptr;
  _caravan = &PlaceInOneOf(areas, NodeType::Caravan);
  LogLanding("Caravan", *_caravan);
  return _caravan;
}

void World::SaveObjects(BinaryWriter& writer) const {
  for (const WorldArea* area : WorldAreas()) area->SaveObjects(writer);
}

void World::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  SaveLoadManager::Log("World.LoadObjects");
  for (WorldArea* area : WorldAreas()) area->LoadObjects(reader, saveFileVersion);
  // Areas are looked up by position. If two shared a spot, the lookup would give one of them for
  // both, and the comparison fails for the other before SetAreaNeighbors relies on it.
  for (const WorldArea* area : WorldAreas()) {
    BinaryReader::Require(GetArea(area->Position()) == area, "two areas stand on one spot");
  }
}

void World::SaveConnections(BinaryWriter& writer) const {
  for (const WorldArea* area : WorldAreas()) area->SaveConnections(writer);
  WriteQuest(writer, _connectStationsQuest);
  WriteQuest(writer, _visitAllWorldsQuest);
  WriteQuest(writer, _killAllBossesQuest);
  // LoadConnections reads the quests in this order. This one follows the other three because saves
  // before kCraftATownQuest do not hold it.
  WriteQuest(writer, _craftATownQuest);
  WriteOptionalNode(writer, _caravan);
}

void World::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  SaveLoadManager::Log("World.LoadConnections");
  for (WorldArea* area : WorldAreas()) area->LoadConnections(reader, saveFileVersion);
  // Neighbours are worked out again from the loaded positions, before the border paths are joined.
  SetAreaNeighbors();
  for (const WorldArea* area : WorldAreas()) {
    // East and south are enough: the border between two neighbours is the east or the south side
    // of exactly one of them, so each pair is joined once.
    area->Border().ConnectBorderPath(Direction::East);
    area->Border().ConnectBorderPath(Direction::South);
  }

  _connectStationsQuest = ReadQuest(reader);
  _visitAllWorldsQuest = std::dynamic_pointer_cast<ChecklistQuest>(ReadQuest(reader));
  _killAllBossesQuest = std::dynamic_pointer_cast<KillAllBossesQuest>(ReadQuest(reader));
  if (saveFileVersion >= save_version::kCraftATownQuest) {
    _craftATownQuest = ReadQuest(reader);
  } else {
    _craftATownQuest = QuestFactory::CreateCraftATown();
    // A quest made here is new to the quest manager as well, so it has to be added there.
    AddWorldQuest(_craftATownQuest);
  }
  _caravan = ReadOptionalNode(reader);
  // No caravan is fine. Any other kind of place is refused, because MoveCaravan would turn it into
  // empty ground.
  BinaryReader::Require(!_caravan || _caravan->Type() == NodeType::Caravan,
                        "the caravan is another kind of place");
}

}  // namespace bw
