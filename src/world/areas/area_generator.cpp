/*
 * Builds an area's content in an order in which later stages rely on earlier ones. Towns and the
 * doom tower come while the inside is still free, because PlaceAround uses empty cells alone; open
 * ground then takes what is left, and the template's steps work on a filled grid. The border paths
 * have to stand before this runs, since the doom tower keeps its pots away from them. Quests made
 * by type go through AddQuest, which registers them with the area and hands them back so that
 * nodes can share them.
 */
#include "world/areas/area_generator.h"

#include "core/game_manager.h"
#include "engine/base/dice.h"
#include "engine/base/log.h"
#include "places/landmarks/lair.h"
#include "places/towns/doom_tower.h"
#include "quests/quest_factory.h"
#include "world/world_area.h"

namespace bw {
namespace {

// Anticlockwise from the south-west.
constexpr std::array<Coords, AreaTemplate::kMaxTowns> kQuarters{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

// One of those that a town starts with.
constexpr std::array kFirstImprovements{NodeType::Farm,   NodeType::Barracks, NodeType::Observatory,
                                        NodeType::Museum, NodeType::District, NodeType::Temple};

// The doom clock is the one quest here that takes nothing from the area. A type without a case
// throws, so a template that asks for one stops the generation.
QuestPtr CreateQuest(QuestType type, WorldArea& area) {
  switch (type) {
    case QuestType::BuildCathedral: return QuestFactory::CreateBuildACathedral(area);
    case QuestType::BuildMonument: return QuestFactory::CreateBuildAMonument(area);
    case QuestType::BuildWonder: return QuestFactory::CreateBuildAWonder(area);
    case QuestType::ClearForests: return QuestFactory::CreateClearForests(area);
    case QuestType::ClearLairs: return QuestFactory::CreateClearLairs(area);
    case QuestType::ClearSand: return QuestFactory::CreateClearSand(area);
    case QuestType::DiscoverWorld: return QuestFactory::CreateDiscoverWorld(area);
    case QuestType::DoomClock: return QuestFactory::CreateDoomClock();
    case QuestType::FindOasis: return QuestFactory::CreateFindOasis(area);
    case QuestType::HiddenCave: return QuestFactory::CreateHiddenCave(area);
    case QuestType::SwordInStone: return QuestFactory::CreateSwordInStone(area);
    default:
      throw std::invalid_argument(fmt::format("{} cannot ask for the quest {}", area.ToString(), type));
  }
}

}  // namespace

void AreaGenerator::Generate() {
  const AreaTemplate& recipe = _area.Template();
  // The tower takes the place of the towns, so the template's town count has no effect here.
  if (recipe.hasDoomTower) {
    PlaceDoomTower();
  } else {
    for (int quarter = 0; quarter < recipe.townCount; ++quarter) PlaceTown(quarter);
  }
  FillWithOpenGround();
  if (recipe.hasLairs) PlaceLairs();
  for (const AreaStep& step : recipe.steps) RunStep(step);
}

void AreaGenerator::PlaceDoomTower() {
  // Far enough from the ring for a pot on every side, and for none of them to block a passage.
  std::vector<Coords> cells;
  // With a width of 10, x runs from 2 to 6, so the pots stand between 1 and 7, clear of the ring
  // at 0 and 9.
  for (int y = 2; y < _area.WorldHeight() - 3; ++y) {
    for (int x = 2; x < _area.WorldWidth() - 3; ++x) {
      const auto potBlocks = [&](Direction side) { return _area.FacesBorderPath(Coords{x, y} + side); };
      if (std::ranges::none_of(DirectionHelper::SideDirections, potBlocks)) cells.push_back({x, y});
    }
  }
  const Coords cell = Dice::Game().Pick(cells);
  PlaceAround(cell, NodeType::OfferingPot);
  Node& tower = _area.PlaceNode(NodeType::DoomTower, cell, /*initialize=*/true);
  tower.SetQuest(AddQuest(QuestType::DoomClock));
  GameManager::Instance().SetDoomTower(dynamic_cast<DoomTower*>(&tower));
}

void AreaGenerator::PlaceTown(int quarter) {
  // Without the ring, a width of 10 leaves two quarters of 4 cells, which start at x = 1 and x =
  // 5. Even sides make the halves equal.
  const Coords size{(_area.WorldWidth() - 2) / 2, (_area.WorldHeight() - 2) / 2};
  const Coords anchor{1 + kQuarters[quarter].x * size.x, 1 + kQuarters[quarter].y * size.y};
  const Coords cell = anchor + Coords{Dice::Game().Range(0, size.x), Dice::Game().Range(0, size.y)};
  _area.PlaceNode(NodeType::Town, cell, /*initialize=*/true);

  const std::vector<Coords> plots = PlaceAround(cell, NodeType::BuildLocation);
  if (plots.empty()) return;
  const NodeType improvement = Dice::Game().Pick(kFirstImprovements);
  // The improvement goes onto one of the cells that have just received a build location.
  _area.PlaceNode(improvement, Dice::Game().Pick(plots), /*initialize=*/true);
}

// Returns just the cells it filled, so a caller can go on to use them without touching what stood
// there before.
std::vector<Coords> AreaGenerator::PlaceAround(Coords center, NodeType type) {
  std::vector<Coords> cells;
  for (const Direction side : DirectionHelper::SideDirections) {
    if (_area.GetNodeAt(center + side)) continue;
    _area.PlaceNode(type, center + side, /*initialize=*/true);
    cells.push_back(center + side);
  }
  return cells;
}

void AreaGenerator::FillWithOpenGround() {
  // From here on no cell is without a node, and PlaceAround would find no free side.
  for (const Coords cell : _area.Cells()) {
    if (!_area.GetNodeAt(cell)) _area.PlaceNode(NodeType::Empty, cell, /*initialize=*/true);
  }
}

void AreaGenerator::PlaceLairs() {
  _area.PlaceNodesRandomly(NodeType::Lair, 2);
  const std::vector<Lair*> lairs = _area.FindNodes<Lair>();
  // The link and the quest need a pair, so with another number of lairs neither is made. Otherwise
  // both lairs hold the same quest object.
  if (lairs.size() != 2) return;
  lairs[0]->SetConnectedLair(lairs[1]);
  lairs[1]->SetConnectedLair(lairs[0]);
  const QuestPtr quest = AddQuest(QuestType::ClearLairs);
  for (Lair* lair : lairs) lair->SetQuest(quest);
}

// The nodes come first, so that the step's quest is made for an area that already holds them, and
// so that the boss can start on a node of the same step.
void AreaGenerator::RunStep(const AreaStep& step) {
  if (step.place) PlaceNodes(step);
  if (step.quest != QuestType::None) AddQuest(step.quest);
  if (step.hauntTown && !_area.Towns().empty()) Dice::Game().Pick(_area.Towns())->SetHaunted(true);
  if (step.boss) PlaceBoss(step);
  _area.SpawnThunderstormsRandomly(step.thunderstorms);
}

void AreaGenerator::PlaceNodes(const AreaStep& step) {
  const std::vector<Node*> nodes = _area.PlaceNodesRandomly(*step.place, step.count);
  // Made once for the whole step, before the nodes are looked at.
  const QuestPtr sharedQuest = step.sharedQuest == QuestType::None ? nullptr : AddQuest(step.sharedQuest);
  int ruins = 0;
  for (Node* node : nodes) {
    // A node that already brought a quest keeps it, and the area just has to learn of it. Ruins
    // among these are numbered from 1 within the step. Other nodes get a new quest each if the
    // step names one, else the shared one, which may be null.
    if (const QuestPtr& ownQuest = node->GetQuest()) {
      if (node->Type() == NodeType::Ruin) ownQuest->SetIndex(++ruins);
      _area.AddQuest(ownQuest);
    } else {
      node->SetQuest(step.questEach == QuestType::None ? sharedQuest : AddQuest(step.questEach));
    }
  }
}

void AreaGenerator::PlaceBoss(const AreaStep& step) {
  _area.SpawnBoss();
  Character* boss = _area.Boss();
  if (!boss) return;
  if (step.bossStartsOn) {
    const std::vector<Node*> haunts = _area.FindNodes(*step.bossStartsOn);
    // If there is no node of that type, the boss stays where it spawned.
    if (!haunts.empty())
      Dice::Game().Pick(haunts)->AddCharacter(*boss, /*moveCharacter=*/true, /*initialize=*/true);
  }
  // This quest needs the boss and its fame bonus, which CreateQuest has no way to pass on, so it
  // is registered directly.
  _area.AddQuest(QuestFactory::CreateKillBoss(boss, _area.Difficulty(), step.bossFameBonus));
}

QuestPtr AreaGenerator::AddQuest(QuestType type) {
  QuestPtr quest = CreateQuest(type, _area);
  _area.AddQuest(quest);
  return quest;
}

}  // namespace bw
