#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "places/towns/town_culture.h"
#include "world/nodes/node_type.h"

namespace bw {

class Data;
class LifespanTracker;
class Node;
class WarningGlow;

// The terms on which a kind of place is built: the Improvement table of its template.
//
//   [Station.Improvement]
//   Price = 2000                     # 1000 when left out
//   RequiredGeneration = 3           # 1 when left out
//   Culture = "Exploration"          # Family when left out
//   BuildsInto = ["BuildLocation"]   # what the build bar offers here; BuildLocation is the tear-down
struct Blueprint {
  Blueprint() = default;
  explicit Blueprint(const Data& table);

  // Free, for a kind that is no improvement.
  static Blueprint Of(NodeType type);

  bool IsLocked() const;

  int price = 0;
  int requiredGeneration = 1;
  TownCulture culture = TownCulture::Family;
  std::vector<NodeType> buildsInto;
};

// Makes the place on its object a town improvement: the towns beside it take note when it is built, it
// flashes red when it is nearly worn out, and it leaves a build location behind.
class TownImprovement : public Component {
 public:
  explicit TownImprovement(const Data& table) : _blueprint(table) {}

  TownCulture Culture() const { return _blueprint.culture; }
  const std::vector<NodeType>& BuildsInto() const { return _blueprint.buildsInto; }

  // Null for one that has no life span.
  LifespanTracker* Life() const { return _life; }

 protected:
  void OnCreate() override;
  // Loading sets the life span without a word.
  void OnStart() override { RefreshWearWarning(); }

 private:
  void RefreshTowns();
  void RefreshWearWarning();
  void Collapse();

  Blueprint _blueprint;
  Node* _node = nullptr;
  LifespanTracker* _life = nullptr;
  WarningGlow* _glow = nullptr;
};

}  // namespace bw
