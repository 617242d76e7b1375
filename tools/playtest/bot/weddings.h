#pragma once

#include <optional>
#include <vector>

#include "world/nodes/node_type.h"

namespace bw {

class Node;
class Town;

// A way to continue the line.
struct WeddingPlan {
  // The town, or a plot beside it on which something has to be built first, to bring a new mate.
  Node* place = nullptr;
  std::optional<NodeType> build;
  int fame = 0;
  // What the hero must still have on arriving.
  int gold = 0;
  // The years that it is likely to take from there on.
  float delay = 0;
};

// The best of a town's mates who would say yes, by their stand.
std::optional<int> BestWillingMate(const Town& town);
std::optional<WeddingPlan> WeddingAt(Town& town);

}  // namespace bw
