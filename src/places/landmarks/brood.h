#pragma once

#include <vector>

#include "characters/character_types.h"
#include "loot/loot_types.h"
#include "world/nodes/node_type.h"

namespace bw {

class Character;
class Data;
class Node;

// One kind of monster that a lair can send out: where it goes and what it may carry. A table of the lair's
// template, named like the kind.
class Brood {
 public:
  explicit Brood(const Data& table);

  CharacterType Type() const { return _type; }
  // Each puts a new monster on `lair`. The leader is stronger than asked for, and stays there.
  Character& SpawnLeader(Node& lair, int strength) const;
  void SpawnFodder(Node& lair, int strength) const;

 private:
  void Equip(Character& monster) const;

  CharacterType _type;
  // Empty for a kind that roams.
  NodeType _headsFor = NodeType::Empty;
  float _swimmerChance = 0;
  std::vector<EquipmentType> _traits;
  float _traitChance = 0;
  std::vector<EquipmentType> _items;
  std::vector<EquipmentType> _leaderItems;
};

}  // namespace bw
