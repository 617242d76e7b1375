#pragma once

#include "world/nodes/node.h"

namespace bw {

// Clears the fog round itself for each new generation.
class Lighthouse : public Node {
 public:
  explicit Lighthouse(const NodeTemplate& nodeTemplate)
      : Node(nodeTemplate), _range(nodeTemplate.data.Get<int>("Range")) {}

  void OnNewGenerationStarted() override;

 protected:
  std::vector<FormatArg> GetDescriptionArgs() const override { return {_range}; }

 private:
  int _range;
};

}  // namespace bw
