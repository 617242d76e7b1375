#pragma once

#include "world/world_area.h"

namespace bw {

// An area that is filled from a drawn map. Discovering it starts the script on its object.
class TutorialWorldArea : public WorldArea {
 public:
  TutorialWorldArea(WorldBase& hostWorld, const Data& table);

  // The maps and their legend.
  static Data File() { return Data::Load("data/tutorial.toml"); }

  // Null when its map has no start.
  Node* StartNode() const;

  void Generate() override;
  void OnDiscovered() override;

 protected:
  void OnCreate() override;

 private:
  // What a sign of the map stands for.
  struct Sign {
    NodeType place = NodeType::Empty;
    bool troll = false;
    bool start = false;
  };

  const Sign& SignAt(Coords cell) const { return _signs[CellIndex(cell)]; }
  void Place(NodeType type, Coords cell);
  void AddTroll(Coords cell);

  Vec2 _position;
  // In the order of Cells().
  std::vector<Sign> _signs;
};

}  // namespace bw
