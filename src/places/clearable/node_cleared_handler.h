#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace bw {

class BinaryReader;
class BinaryWriter;
class Data;
class Node;

// Sits beside a node that has two states, and shows the picture for the one it is in. What "cleared" means is
// up to the place: a searched forest, an open lair, a connected station, a ruin without its idol.
class NodeClearedHandler : public Component {
 public:
  // `table` is the template's Cleared: InitialSprites and ClearedSprites, and the same two with Halloween or
  // Christmas in front. All are optional.
  explicit NodeClearedHandler(const Data& table);

  // For a newly placed node: draws which of its pictures it shows.
  void Initialize();
  // Replaces the everyday pictures, for a place that takes them from its area.
  void SetSprites(std::vector<const Sprite*> initial, std::vector<const Sprite*> cleared);
  void RefreshSprite();

  bool Cleared() const { return _cleared; }
  void SetCleared(bool cleared);

  void SaveObjects(BinaryWriter& writer) const;
  void LoadObjects(BinaryReader& reader, int saveFileVersion);

  // Loading does not raise it.
  Event<Node*> NodeCleared;

 private:
  // One picture for each variation.
  struct Look {
    std::vector<const Sprite*> initial;
    std::vector<const Sprite*> cleared;

    bool IsComplete() const { return !initial.empty() && !cleared.empty(); }
  };

  const Look& CurrentLook() const;
  Node& GetNode() const;

  Look _everyday;
  Look _halloween;
  Look _christmas;
  int _variationIndex = 0;
  bool _initialized = false;
  bool _cleared = false;
};

}  // namespace bw
