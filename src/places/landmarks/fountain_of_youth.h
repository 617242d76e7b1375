#pragma once

#include "world/nodes/node.h"

namespace bw {

// Now and then yields a potion of life, and says so if the hero has seen it.
class FountainOfYouth : public Node {
 public:
  using Node::Node;

  bool HasAction() override { return _refillMessagePending; }
  void DoAction() override;

 protected:
  std::vector<FormatArg> GetDescriptionArgs() const override;
  void OnCreate() override;

 private:
  void OnLootProduced();

  bool _refillMessagePending = false;
};

}  // namespace bw
