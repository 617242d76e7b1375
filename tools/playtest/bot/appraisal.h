#pragma once

#include <optional>

#include "loot/loot_types.h"
#include "world/nodes/node_type.h"

namespace bw {

class Builder;
class Character;
class Node;
class Shop;

// What the hero can afford and is after, this turn.
struct Means {
  // In years, to the wedding.
  float wayHome = 0;
  // Beyond what the wedding takes.
  float spareYears = 0;
  int spareGold = 0;
  bool shortOfGold = false;
  // Idols are for the offering pots, not for the towns.
  bool pilgrim = false;
};

// What things are worth to the bot's hero, in fame or its like.
class Appraisal {
 public:
  Appraisal(const Means& means, const Builder& builder) : _means(means), _builder(builder) {}

  const Means& GetMeans() const { return _means; }
  // What going there would bring, apart from fights.
  float WorthOfVisit(Node& node) const;
  float WorthOfFightsAt(const Node& node) const;
  // Once the encounter has begun, when running away has its price too.
  bool ShouldAttack(const Character& enemy) const;

  // The offer that the hero can pay for and would be better off with.
  std::optional<int> BestOffer(const Shop& shop) const;
  // What the hero can afford to build there and has a use for.
  std::optional<NodeType> BuildAt(const Node& node) const;
  // Whether it is a bank or a cauldron, and the time to use it.
  bool ShouldInvestAt(const Node& node) const;

 private:
  float WorthOf(const LootPtr& loot) const;
  float WorthOfAction(Node& node) const;

  Means _means;
  const Builder& _builder;
};

}  // namespace bw
