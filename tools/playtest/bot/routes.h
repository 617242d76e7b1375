#pragma once

#include <unordered_map>
#include <vector>

#include "core/coords.h"

namespace bw {

class Node;

// The cheapest ways from the nearest of some nodes to every node that the hero can reach, across border paths
// too. A step costs a year, and more where it risks a lost fight or a scalding.
class Routes {
 public:
  struct Route {
    Node* target = nullptr;
    float cost = 0;
    Direction firstStep = Direction::None;
  };

  // With `shunTowns` the ways lead round the towns where they can, since a town takes every idol.
  explicit Routes(const std::vector<Node*>& starts, bool shunTowns = false);

  // Cheapest first, beginning with the starts themselves.
  const std::vector<Route>& All() const { return _routes; }
  const Route* To(const Node& node) const;

 private:
  std::vector<Route> _routes;
  std::unordered_map<const Node*, std::size_t> _indices;
};

}  // namespace bw
