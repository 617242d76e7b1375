#pragma once

#include "places/clearable/clearable_node.h"

namespace bw {

// Holds a rare item for the first hero who brings a key, or the knack of doing without.
class LockedChest : public ClearableNode {
 public:
  using ClearableNode::ClearableNode;

  bool HasAction() override;
  void DoAction() override { RunAction(DoGiveLoot()); }
  void OnNewGenerationStarted() override;

 private:
  Routine DoGiveLoot();
};

// A locked chest in all but its looks.
class LockedTomb : public LockedChest {
 public:
  using LockedChest::LockedChest;
};

}  // namespace bw
