#pragma once

#include <optional>
#include <vector>

#include "world/nodes/node_type.h"

namespace bw {

class Node;
class Town;

// Brings a new mate to its town, and one who asks for nothing but a little fame.
inline constexpr NodeType kMatchmaker = NodeType::District;

// A way to continue the line.
struct WeddingPlan {
  // The town, or a plot on which a matchmaker has to be built first.
  Node* place = nullptr;
  int fame = 0;
  // What the hero must still have on arriving.
  int gold = 0;
};

// The best of a town's mates who would say yes, by their stand.
std::optional<int> BestWillingMate(const Town& town);
std::optional<WeddingPlan> WeddingAt(Town& town);

}  // namespace bw
