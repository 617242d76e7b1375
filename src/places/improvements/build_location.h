#pragma once

#include "world/nodes/node.h"

namespace bw {

// An empty plot, whose path leads to the town beside it.
class BuildLocation : public Node {
 public:
  explicit BuildLocation(const NodeTemplate& nodeTemplate);

  // The side of its town on which the plot lies.
  Direction Side() const { return _side; }
  void SetSide(Direction side);
  void RefreshDirection();

  void Initialize() override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

 private:
  std::array<const Sprite*, kEnumCount<Direction>> _sideSprites{};
  Direction _side = Direction::None;
};

}  // namespace bw
