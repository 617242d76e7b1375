#pragma once

#include <vector>

#include "world/areas/area_template.h"

namespace bw {

class Node;
class WorldArea;

// Fills the inside of an area's border ring: first the towns or the doom tower, then open ground and the
// lairs, then whatever the steps of its template ask for.
class AreaGenerator {
 public:
  explicit AreaGenerator(WorldArea& area) : _area(area) {}

  void Generate();

 private:
  void PlaceDoomTower();
  void PlaceTown(int quarter);
  // On those of the four sides that hold no node yet.
  std::vector<Coords> PlaceAround(Coords center, NodeType type);
  void FillWithOpenGround();
  void PlaceLairs();

  void RunStep(const AreaStep& step);
  void PlaceNodes(const AreaStep& step);
  void PlaceBoss(const AreaStep& step);
  QuestPtr AddQuest(QuestType type);

  WorldArea& _area;
};

}  // namespace bw
