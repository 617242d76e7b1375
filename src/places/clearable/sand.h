#pragma once

#include "places/clearable/clearable_node.h"

namespace bw {

// A patch of sand with something buried in it, anew for each generation. Digging takes a pickaxe.
class Sand : public ClearableNode {
 public:
  using ClearableNode::ClearableNode;

  bool HasAction() override;
  void DoAction() override { RunAction(Dig()); }
  void OnNewGenerationStarted() override;

 private:
  Routine Dig();
};

}  // namespace bw
