#pragma once

#include <optional>

#include "loot/loot_types.h"
#include "world/nodes/node_type.h"

namespace bw {

class Node;
class Shop;
class Town;

// What things are worth to the bot's hero, in fame or its like.

float WorthOf(const LootPtr& loot);
// What going there would bring.
float WorthOfVisit(Node& node);

// The best of a town's mates who would say yes, by their stand.
std::optional<int> BestWillingMate(const Town& town);
// The offer that the hero can pay for and would be better off with.
std::optional<int> BestOffer(const Shop& shop);
// What the hero can afford to build there and has a use for. Tearing down is never among them.
std::vector<NodeType> UsefulBuilds(const Node& node);
// The slot of the item that the hero would miss least; nothing while a slot is free.
std::optional<int> ItemToGiveUp();

}  // namespace bw
