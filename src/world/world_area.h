#pragma once

#include <array>
#include <vector>

#include "world/areas/area_template.h"
#include "world/nodes/node.h"
#include "world/world_area_skin.h"

namespace bw {

class Clouds;
class Town;
class WorldAreaBorder;
class WorldBase;

// One landscape of the map: a grid of places inside a ring of border, the characters who live there and the
// fog over it. Once it is generated or loaded, every cell holds a node.
class WorldArea : public Component {
 public:
  WorldArea(WorldBase& hostWorld, const Data& table);

  const AreaTemplate& Template() const { return _template; }
  AreaKind Kind() const { return _template.kind; }
  const WorldAreaSkin& Skin() const { return WorldAreaSkin::Of(Kind()); }
  // The name of a clip: "music/forest".
  const std::string& ThemeMusic() const { return _template.themeMusic; }
  WorldBase& HostWorld() const { return _hostWorld; }
  WorldAreaBorder& Border() const { return *_border; }
  Clouds& GetClouds() const { return *_clouds; }

  // 1 to 4.
  int Difficulty() const { return _difficulty; }
  void SetDifficulty(int difficulty) { _difficulty = difficulty; }
  // The area beyond one of the four sides, or null.
  WorldArea* Neighbor(Direction side) const { return _neighbors[SideIndex(side)]; }
  void SetNeighbor(Direction side, WorldArea* area) { _neighbors[SideIndex(side)] = area; }

  // Geometry, in a world that stands at the origin. A position may lie in a cell outside the grid.
  Vec2 Position() const { return Object().LocalPosition(); }
  int WorldWidth() const { return _template.width; }
  int WorldHeight() const { return _template.height; }
  // Every cell, row by row from the south-west corner.
  const std::vector<Coords>& Cells() const { return _cells; }
  bool InRange(Coords cell) const {
    return cell.x >= 0 && cell.x < WorldWidth() && cell.y >= 0 && cell.y < WorldHeight();
  }
  // A cell's place in Cells().
  int CellIndex(Coords cell) const { return cell.y * WorldWidth() + cell.x; }
  Vec2 CoordsToLocalPosition(Coords cell) const {
    return Vec2(cell.x - WorldWidth() / 2, cell.y - WorldHeight() / 2);
  }
  Vec2 CoordsToPosition(Coords cell) const { return Position() + CoordsToLocalPosition(cell); }
  Coords PositionToCoords(Vec2 position) const;
  Vec2 Center() const { return Position() + LocalBounds().Center(); }
  const Rect& LocalBounds() const { return _localBounds; }

  // The places. Null outside the grid.
  Node* GetNodeAt(Coords cell) const { return InRange(cell) ? _map[CellIndex(cell)] : nullptr; }
  Node* GetNodeAtPosition(Vec2 position) const { return GetNodeAt(PositionToCoords(position)); }
  bool Holds(Coords cell, NodeType type) const {
    const Node* node = GetNodeAt(cell);
    return node && node->Type() == type;
  }
  // The node that was there is destroyed, after its characters and loot have moved to the new one.
  void PlaceNode(Node& node, Coords cell, bool initialize);
  Node& PlaceNode(NodeType type, Coords cell, bool initialize);
  // West, north, east, south; those that exist.
  std::vector<Node*> GetNeighbors(const Node& node) const;
  // The searches go column by column, from the south-west corner.
  std::vector<Node*> Nodes() const;
  std::vector<Node*> FindNodes(NodeType type) const;
  template <typename T>
  std::vector<T*> FindNodes() const {
    std::vector<T*> found;
    for (Node* node : Nodes()) {
      if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
  }
  template <typename T>
  T* FindNode() const {
    const std::vector<T*> found = FindNodes<T>();
    return found.empty() ? nullptr : found.front();
  }
  // In the order in which they were placed; PlaceNode keeps the list. The doom tower is one.
  const std::vector<Town*>& Towns() const { return _towns; }
  std::vector<Node*> Airships() const { return FindNodes(NodeType::Airship1); }

  const std::vector<QuestPtr>& Quests() const { return _quests; }
  void AddQuest(QuestPtr quest) { _quests.push_back(std::move(quest)); }

  // The characters. Each is listed in one area only, and leaves the list when it dies.
  const std::vector<Character*>& Characters() const { return _characters; }
  // One that has no node yet is put on the node at its position.
  void AddCharacter(Character& character, bool initialize);
  void AddCharacter(Character& character, Coords cell, bool moveCharacter);
  void RemoveCharacter(Character& character);
  int FodderCount() const;
  int MaxFodder() const { return _maxFodder; }
  // It may be dead.
  Character* Boss() const;
  // A new boss that stands nowhere yet.
  Character& CreateBoss();
  // Puts a new boss on a free cell, unless one is alive.
  void SpawnBoss();

  // The turn.
  void TurnStarted();
  void MoveCharacters();
  void OnNewGenerationStarted();

  // The fog. Cells outside the grid are skipped.
  void Open(Coords cell);
  // The cell and the eight around it.
  void OpenNeighbors(Coords cell);
  void OpenAll();
  void CloseAll();
  // Without `bypass`, only for a hero who is here with a guide.
  void RevealTowns(bool bypass);

  bool IsDiscovered() const { return _isDiscovered; }
  void SetIsDiscovered(bool discovered);
  // The hero has arrived, for the first time or again.
  virtual void OnDiscovered();

  // Fills the cells inside the ring that hold no node yet, by the template.
  virtual void Generate();
  // The cells that hold nothing but an Empty node.
  std::vector<Coords> EmptyCoords() const;
  bool FacesBorderPath(Coords cell) const;
  // On empty cells, as long as there are any. What blocks the way is kept clear of the border paths.
  std::vector<Node*> PlaceNodesRandomly(NodeType type, int count);
  void SpawnThunderstormsRandomly(int count);

  void SaveObjects(BinaryWriter& writer) const;
  void LoadObjects(BinaryReader& reader, int saveFileVersion);
  void SaveConnections(BinaryWriter& writer) const;
  void LoadConnections(BinaryReader& reader, int saveFileVersion);

  Event<> MoveCharactersComplete;
  Event<Node*> NodePlaced;
  Event<WorldArea*> Discovered;

 protected:
  void OnCreate() override;

 private:
  static int SideIndex(Direction side) { return ToInt(side) - 1; }

  void OnCharacterDied(Character* character);
  void OnCharacterMoveComplete(Character* character);

  WorldBase& _hostWorld;
  AreaTemplate _template;
  Rect _localBounds;
  std::vector<Coords> _cells;
  std::vector<Node*> _map;
  std::vector<Town*> _towns;
  std::vector<QuestPtr> _quests;
  std::vector<Character*> _characters;
  // Those whose move of this turn has not ended yet.
  std::vector<Character*> _moving;
  Ref<Character> _boss;
  std::array<WorldArea*, 4> _neighbors{};
  WorldAreaBorder* _border = nullptr;
  Clouds* _clouds = nullptr;
  int _difficulty;
  int _maxFodder = 0;
  bool _isDiscovered = false;
};

}  // namespace bw
