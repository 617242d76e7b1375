#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/storage/data.h"
#include "world/nodes/node_type.h"

namespace bw {

// What every place of one kind starts from: a table in a file of assets/data/places, named like the kind.
struct NodeTemplate {
  explicit NodeTemplate(const Data& table);

  // The whole table, from which a kind's constructor reads the keys that only it knows.
  Data data;
  NodeType type;
  const Sprite* sprite = nullptr;
  // "Node/<Type>" and "Node/<Type> Description", unless the table says otherwise.
  std::string nameKey;
  std::string descriptionKey;
  std::string halloweenNameKey;
  std::string halloweenDescriptionKey;
  std::string enterTextKey;
  bool enterable = false;
  bool addRandomName = false;
  // The key TownImprovement: the build bar is offered here.
  bool townImprovement = false;

  // A sub-table for each further component that the place carries, which that component's constructor takes.
  // The first three decide the bytes of a save.
  std::optional<Data> life;         // LifespanTracker
  std::optional<Data> cleared;      // NodeClearedHandler
  std::optional<Data> producer;     // LootProducer
  std::optional<Data> improvement;  // TownImprovement
};

}  // namespace bw
