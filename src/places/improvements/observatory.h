#pragma once

#include "world/nodes/node.h"

namespace bw {

// Reveals a few random cells of its area in each year that the hero spends on it.
class Observatory : public Node {
 public:
  using Node::Node;

  bool HasAction() override { return true; }
  void DoAction() override { RunAction(Survey()); }

 private:
  Routine Survey();
};

}  // namespace bw
