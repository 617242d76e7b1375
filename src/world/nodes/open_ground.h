#pragma once

#include "world/nodes/node.h"

namespace bw {

// The kind Empty: nothing but a tuft, a pebble or a flower of its area.
class OpenGround : public Node {
 public:
  using Node::Node;

 protected:
  void OnStart() override;
};

}  // namespace bw
