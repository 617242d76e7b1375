#pragma once

#include <map>
#include <set>

#include "engine/base/math.h"
#include "playtest/bot/routes.h"

namespace bw {

// Decides where the bot's hero goes. Like a player, it knows only the cells that it has seen, in this life or
// an earlier one.
class Planner {
 public:
  struct Plan {
    Direction step = Direction::None;
    // The hero is on the way to a wedding, or, with no step to take, has arrived.
    bool courting = false;
  };

  // Once a turn.
  Plan Decide();

 private:
  using Cell = std::pair<int, int>;

  static Cell CellOf(const Node& node);
  void Observe();
  float WorthOfTarget(Node& node) const;
  const Routes::Route* BestWedding(const Routes& routes, float yearsToSpare) const;
  const Routes::Route* BestErrand(const Routes& routes, const Node* home, float yearsToSpare) const;

  std::set<Cell> _seen;
  // The year of the last visit, so that a place that turns out to give nothing is left alone for a while.
  std::map<Cell, int> _visited;
};

}  // namespace bw
