#pragma once

#include "places/clearable/clearable_node.h"

namespace bw {

// Takes an idol or a baby. The doom tower counts the pots that are lit, and puts them out again.
class OfferingPot : public ClearableNode {
 public:
  using ClearableNode::ClearableNode;

  bool HasAction() override;
  void DoAction() override { RunAction(TakeOffering()); }

 private:
  Routine TakeOffering();
};

}  // namespace bw
