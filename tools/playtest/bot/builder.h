#pragma once

#include <optional>
#include <set>
#include <vector>

#include "core/coords.h"
#include "engine/base/dice.h"
#include "world/nodes/node_type.h"

namespace bw {

class Node;
class Town;

int MuseumsBeside(const Node* town);

// The family's building project: one town, and what is to stand on each plot beside it. Projects go for the
// crafted town types and the improvements that the family has not had yet.
class Builder {
 public:
  explicit Builder(std::uint64_t seed) : _dice(seed), _warlike(seed % 4 == 0) {}

  // Null while there is no project.
  Town* Seat() const;
  // Done, or hopeless.
  bool IsFinished() const;
  // Begins a new project in the hero's area.
  void Begin();
  void Abandon() { _plots.clear(); }

  bool Claims(const Node& node) const { return PlotAt(node) != nullptr; }
  // The next thing to build there, whatever it costs.
  std::optional<NodeType> NextBuild(const Node& node) const;
  int GoldStillNeeded() const;
  // Whether something is still to be built that takes more than a lifetime's gold.
  bool IsSavingUp() const;

 private:
  using Design = std::vector<NodeType>;
  struct Plot {
    Coords cell;
    NodeType wanted;
  };

  const Plot* PlotAt(const Node& node) const;
  Design ChooseDesign(std::size_t plots);
  NodeType ChooseExtra();

  Dice _dice;
  // Some families build little but strongholds, and grow strong enough for the great bosses.
  bool _warlike;
  // Not the objects, which do not outlast a reload.
  int _areaIndex = 0;
  Coords _seat;
  std::vector<Plot> _plots;
  int _firstGeneration = 0;
  std::set<Design> _triedDesigns;
  std::set<NodeType> _triedImprovements;
};

}  // namespace bw
