#pragma once

#include "places/clearable/clearable_node.h"

namespace bw {

// Offers a fine weapon, once, to a very strong hero. Until then the weapon changes every other generation.
class SwordInStone : public ClearableNode {
 public:
  using ClearableNode::ClearableNode;

  static constexpr int kStrengthToDraw = 70;

  bool HasAction() override;
  void DoAction() override { RunAction(DoGiveLoot()); }
  void OnNewGenerationStarted() override;

 private:
  Routine DoGiveLoot();

  int _generationsToRefresh = 0;
};

}  // namespace bw
