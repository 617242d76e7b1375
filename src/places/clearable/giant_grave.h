#pragma once

#include "places/clearable/clearable_node.h"

namespace bw {

// A grave with a treasure under a slab that only a strong hero can lift.
class GiantGrave : public ClearableNode {
 public:
  using ClearableNode::ClearableNode;

  void DoAction() override { RunAction(Open()); }
  void OnNewGenerationStarted() override;

 private:
  Routine Open();
};

}  // namespace bw
