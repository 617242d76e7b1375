#pragma once

#include <map>
#include <vector>

#include "core/coords.h"

namespace bw {

class Character;
class Node;

// The hero's chance of winning a roll against `enemy`, by strength alone.
float WinChance(const Character& enemy);

// The cheapest ways from one node to every node that the hero can reach, across border paths too.
// A step costs a year, and more where it risks a lost fight or a wetting.
class Routes {
 public:
  struct Route {
    Node* target = nullptr;
    float cost = 0;
    Direction firstStep = Direction::None;
  };

  explicit Routes(Node& start);

  // Cheapest first, beginning with the start itself.
  const std::vector<Route>& All() const { return _routes; }
  const Route* To(const Node& node) const;

 private:
  std::vector<Route> _routes;
  std::map<const Node*, std::size_t> _indices;
};

}  // namespace bw
