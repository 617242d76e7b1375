#pragma once

#include <string_view>
#include <vector>

#include "places/towns/town_culture.h"
#include "world/nodes/node_type.h"

namespace bw {

// What a town has to be, given its neighbours and its fate.
struct TownStanding {
  std::string_view typeName;
  TownCulture culture = TownCulture::Family;
  int level = 0;
};

// The improvements beside a town, and what follows from them.
class TownCensus {
 public:
  // Leaves out the kinds that do not count towards a town.
  void Add(NodeType type, TownCulture culture);

  int Count(NodeType type) const;
  int MateSlots() const;
  // `royal`: the town belongs to the player's hero, who is famous enough for a crown.
  TownStanding Standing(bool haunted, bool royal) const;

  // Whether a type is one of those that merely count the improvements.
  static bool IsPlain(std::string_view typeName);

 private:
  std::string_view BuiltTypeName() const;

  std::vector<NodeType> _types;
  std::array<int, kEnumCount<TownCulture>> _cultures{};
};

}  // namespace bw
