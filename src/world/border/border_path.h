#pragma once

#include "world/nodes/node.h"

namespace bw {

// One end of a passage between two areas. It carries the hero to the other end, and stays out of the fog once
// it has been found.
class BorderPath : public Node {
 public:
  using Node::Node;

  BorderPath* Destination() const { return _destination; }
  void SetDestination(BorderPath* destination) { _destination = destination; }

  const Sprite* InspectionSprite() const override;
  bool CharacterCanMoveTo(const Character* character) const override;
  bool HasAction() override { return _destination != nullptr; }
  void DoAction() override;
  void OnDiscovered() override;
  void OnNewGenerationStarted() override;

  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;

 private:
  void OnPlayerMoveComplete();

  Ref<BorderPath> _destination;
  bool _found = false;
};

}  // namespace bw
