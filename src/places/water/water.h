#pragma once

#include "world/nodes/node.h"

namespace bw {

// A cell of a lake, a sea, a bog or a pool of lava, for those who can walk on water. In some areas it hurts.
// Its area draws it, together with its neighbours and their shores.
class Water : public Node {
 public:
  using Node::Node;

  const Sprite* InspectionSprite() const override;
  bool CharacterCanMoveTo(const Character* character) const override;
  bool HasAction() override;
  void DoAction() override { RunAction(Hurt()); }

 protected:
  std::string NameKey() const override;
  std::string DescriptionKey() const override { return NameKey() + " Description"; }
  std::vector<FormatArg> GetDescriptionArgs() const override { return {Damage()}; }

 private:
  int Damage() const;
  Routine Hurt();
};

}  // namespace bw
