#pragma once

#include "world/nodes/node.h"

namespace bw {

// Each year mends every improvement of the towns beside it, itself included.
class Blacksmith : public Node {
 public:
  explicit Blacksmith(const NodeTemplate& nodeTemplate)
      : Node(nodeTemplate), _repairPerYear(nodeTemplate.data.Get<int>("RepairPerYear")) {}

 protected:
  void OnCreate() override;
  std::vector<FormatArg> GetDescriptionArgs() const override { return {_repairPerYear}; }

 private:
  void Repair(int currentYear);

  int _repairPerYear;
  int _prevRepairYear = 0;
};

}  // namespace bw
