#pragma once

#include "places/clearable/clearable_node.h"

namespace bw {

// Wakes as its area's boss in the first year in which the hero is strong enough to be worth the trouble.
class SpiritStatue : public ClearableNode {
 public:
  using ClearableNode::ClearableNode;

  void DoAction() override;

 protected:
  void OnCreate() override;

 private:
  void OnYearChanged();
};

}  // namespace bw
