#pragma once

#include <map>
#include <set>

#include "playtest/bot/appraisal.h"
#include "playtest/bot/builder.h"
#include "playtest/bot/routes.h"
#include "playtest/bot/weddings.h"
#include "world/world_area.h"

namespace bw {

// Decides where the bot's hero goes. Like a player, it knows only the cells that it has seen, in this life or
// an earlier one. Most heroes work on the family's building project; between two projects one may go abroad.
class Planner {
 public:
  struct Plan {
    // Null when there is nowhere to go.
    Node* target = nullptr;
    Direction step = Direction::None;
    // The target is the place of the wedding.
    bool courting = false;
    // What has to be built there first.
    std::optional<NodeType> build = std::nullopt;
  };

  explicit Planner(std::uint64_t seed) : _dice(seed), _builder(seed) {}

  // Brings the appraisal up to date too.
  Plan Decide();
  Appraisal Appraise() const { return {_means, _builder}; }

 private:
  using Cell = std::pair<int, int>;

  static Cell CellOf(const Node& node);
  void Observe();
  Direction StepOn(const Routes::Route& route);
  void ChooseAmbition();
  // For one area, or for all.
  void SetOut(std::optional<AreaKind> goal);
  void TakeStock(const WeddingPlan* wedding, float way);
  std::vector<WeddingPlan> WeddingsInReach(const Routes& routes) const;
  float WorthOfTarget(Node& node) const;
  const Routes::Route* BestErrand(const Routes& routes, const Routes& waysHome, float delay) const;

  Dice _dice;
  Builder _builder;
  Means _means;
  int _generation = -1;
  bool _courting = false;
  Cell _errand;
  // The years that this hero will still spend on trying to get to each cell.
  std::map<Cell, float> _patience;
  int _yearsWaited = 0;
  // The areas that this hero still means to see, by their index.
  std::set<int> _journey;
  std::set<Cell> _seen;
  // The year of the last visit, so that a place that turns out to give nothing is left alone for a while.
  std::map<Cell, int> _visited;
};

}  // namespace bw
