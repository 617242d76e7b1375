// The grid of an area, its fog and its discovery.

#include "world/world_area.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "engine/base/dice.h"
#include "engine/base/log.h"
#include "places/towns/town.h"
#include "quests/kill_quest.h"
#include "quests/world_area_quest.h"
#include "world/areas/area_generator.h"
#include "world/areas/area_ground.h"
#include "world/border/world_area_border.h"
#include "world/fog/clouds.h"
#include "world/nodes/node_factory.h"

namespace bw {
namespace {

// A row is drawn over the one north of it, with everything that stands on it.
constexpr int kSortingOrdersPerRow = 1000;

// These two limits apply only when the template sets no maxFodder of its own.
constexpr int kMaxFodder = 8;
constexpr int kMaxFodderWhenEasy = 7;

// These have no place whose discovery would tell of them.
bool ComesWithTheArea(const Quest& quest) {
  return dynamic_cast<const KillQuest*>(&quest) || dynamic_cast<const BuildQuest*>(&quest) ||
         quest.Type() == QuestType::HiddenCave;
}

}  // namespace

// The member order matters here: the bounds and the difficulty are computed from _template, which
// must therefore be declared before them. With a width of 10 the cells stand at -5 to 4, and the
// middle of that is -0.5, the point the bounds are built around.
WorldArea::WorldArea(WorldBase& hostWorld, const Data& table)
    : _hostWorld(hostWorld),
      _template(table),
      _localBounds(Rect::Around(Vec2(-0.5F), Vec2(WorldWidth(), WorldHeight()))),
      _difficulty(_template.difficulty.value_or(1)) {
  // The order must agree with CellIndex, because _map is indexed by it: with a width of 10, cell
  // (3, 2) is number 23 in both lists.
  for (int y = 0; y < WorldHeight(); ++y) {
    for (int x = 0; x < WorldWidth(); ++x) _cells.push_back({x, y});
  }
  _map.resize(_cells.size());
}

void WorldArea::OnCreate() {
  _clouds = &Object().AddChild("Clouds").Add<Clouds>(*this);
  _border = &Object().AddChild("Border").Add<WorldAreaBorder>(*this);
  Object().AddChild("Background").Add<AreaGround>(*this);
}

// Measures from the middle of cell (0, 0) and rounds, so a cell reaches half a unit to each side.
// In an area at the origin with a width of 10, x = -2.7 gives 2.3 and so column 2. The result is
// not clamped; callers test it with InRange or GetNodeAt.
Coords WorldArea::PositionToCoords(Vec2 position) const {
  const Vec2 offset = position - CoordsToPosition({0, 0});
  return {RoundToInt(offset.x), RoundToInt(offset.y)};
}

// The cell must lie inside the grid, since CellIndex does not check it. The contents of the old
// node are handed over before it is destroyed, and NodePlaced is raised last, so that listeners
// find the new node in the map, in the town list and, if asked for, initialized.
void WorldArea::PlaceNode(Node& node, Coords cell, bool initialize) {
  Node* previous = std::exchange(_map[CellIndex(cell)], &node);
  node.Object().SetParent(Object());
  node.Object().SetLocalPosition(CoordsToLocalPosition(cell));
  // In a grid ten rows high the southernmost row gets 10000 and the northernmost 1000, which
  // leaves a thousand orders within each row.
  node.SetSortingOrder((WorldHeight() - cell.y) * kSortingOrdersPerRow);
  node.SetHostWorldArea(this);
  if (previous) {
    std::erase(_towns, previous);
    node.AddContents(*previous);
    // What is replaced under the fog stays under it.
    node.Object().SetActive(previous->Object().ActiveSelf());
    previous->Object().Destroy();
  }
  if (auto* town = dynamic_cast<Town*>(&node)) _towns.push_back(town);
  if (initialize) node.Initialize();
  NodePlaced.Raise(&node);
}

Node& WorldArea::PlaceNode(NodeType type, Coords cell, bool initialize) {
  PlaceNode(NodeFactory::CreateNode(type), cell, initialize);
  return *GetNodeAt(cell);
}

std::vector<Node*> WorldArea::GetNeighbors(const Node& node) const {
  const Coords cell = node.WorldAreaCoords();
  std::vector<Node*> neighbors;
  for (const Direction side : DirectionHelper::SideDirections) {
    if (Node* neighbor = GetNodeAt(cell + side)) neighbors.push_back(neighbor);
  }
  return neighbors;
}

std::vector<Node*> WorldArea::Nodes() const {
  std::vector<Node*> nodes;
  nodes.reserve(_map.size());
  for (int x = 0; x < WorldWidth(); ++x) {
    for (int y = 0; y < WorldHeight(); ++y) {
      if (Node* node = GetNodeAt({x, y})) nodes.push_back(node);
    }
  }
  return nodes;
}

std::vector<Node*> WorldArea::FindNodes(NodeType type) const {
  std::vector<Node*> nodes = Nodes();
  std::erase_if(nodes, [type](const Node* node) { return node->Type() != type; });
  return nodes;
}

void WorldArea::Generate() {
  // The template's own number wins; otherwise difficulty 1 gives 7 and anything higher gives 8.
  // The difficulty must be set before this runs, as later changes do not alter the limit.
  _maxFodder = _template.maxFodder.value_or(_difficulty <= 1 ? kMaxFodderWhenEasy : kMaxFodder);
  AreaGenerator(*this).Generate();
}

std::vector<Coords> WorldArea::EmptyCoords() const {
  std::vector<Coords> cells;
  for (const Coords cell : _cells) {
    if (Holds(cell, NodeType::Empty)) cells.push_back(cell);
  }
  return cells;
}

bool WorldArea::FacesBorderPath(Coords cell) const {
  return std::ranges::any_of(DirectionHelper::SideDirections,
                             [&](Direction side) { return Holds(cell + side, NodeType::BorderPath); });
}

// Each cell drawn leaves the list, so no two of the new nodes share one. The result may be shorter
// than asked for: five nodes with three suitable cells give three.
std::vector<Node*> WorldArea::PlaceNodesRandomly(NodeType type, int count) {
  std::vector<Coords> cells = EmptyCoords();
  if (NodeFactory::BlocksMovement(type)) {
    std::erase_if(cells, [this](Coords cell) { return FacesBorderPath(cell); });
  }
  std::vector<Node*> nodes;
  while (std::ssize(nodes) < count && !cells.empty()) {
    nodes.push_back(&PlaceNode(type, Dice::Game().Take(cells), /*initialize=*/true));
  }
  return nodes;
}

void WorldArea::OnNewGenerationStarted() {
  // Nodes() returns a copy made before the loop, so a node that is replaced by the work of an
  // earlier one is still in it and has to be skipped.
  for (Node* node : Nodes()) {
    if (!node->IsDestroyed()) node->OnNewGenerationStarted();
  }
  RevealTowns(/*bypass=*/false);
}

// OnDiscovered runs on each call, also for a cell that is open already.
void WorldArea::Open(Coords cell) {
  Node* node = GetNodeAt(cell);
  if (!node) return;
  node->SetActive(true);
  node->OnDiscovered();
  _clouds->SetOpen(cell, true);
}

// Open skips what lies off the grid, so a corner cell opens four cells instead of nine.
void WorldArea::OpenNeighbors(Coords cell) {
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) Open(cell + Coords{x, y});
  }
}

void WorldArea::OpenAll() {
  for (const Coords cell : _cells) Open(cell);
}

void WorldArea::CloseAll() {
  for (const Coords cell : _cells) {
    Node* node = GetNodeAt(cell);
    if (!node) continue;
    node->SetActive(false);
    _clouds->SetOpen(cell, false);
  }
}

void WorldArea::RevealTowns(bool bypass) {
  const Player& player = ThePlayer();
  if (!bypass && (player.HostWorldArea() != this || !player.HasEquipment(EquipmentType::Guide))) return;
  for (const Town* town : _towns) Open(town->WorldAreaCoords());
}

void WorldArea::SetIsDiscovered(bool discovered) {
  // The event is raised only on the change from false to true; setting the same value again, or
  // going back to false, stays silent.
  if (std::exchange(_isDiscovered, discovered) != discovered && discovered) Discovered.Raise(this);
}

// This runs on each arrival, but Discovered is raised only on the first, through SetIsDiscovered.
void WorldArea::OnDiscovered() {
  Log::Info("world is discovered!");
  SetIsDiscovered(true);
  for (const QuestPtr& quest : _quests) {
    if (ComesWithTheArea(*quest)) quest->SetDiscovered(true);
  }
  RevealTowns(/*bypass=*/false);
}

}  // namespace bw
