#pragma once

#include "world/nodes/node.h"

namespace bw {

class Town;

// A place that does nothing but leave loot on its cell every few years: an academy, a barracks, a dock, a
// gold mine, an orphanage or a temple. Its description gets the years as {0} and the amount, if any, as {1}.
class ProducingPlace : public Node {
 public:
  using Node::Node;

  // The kinds that last forever also stand in the wild, where they are not the player's to tear down.
  bool IsTownImprovement() const override;
  void Initialize() override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

 protected:
  std::vector<FormatArg> GetDescriptionArgs() const override { return {SpawnDelay(), StatValue()}; }

  // Called once for each town beside it, for a kind whose yield depends on them.
  virtual void WatchTown(Town& /*town*/) {}

  int SpawnDelay() const;
  // The amount of its stat bonus now, and as the template has it; 0 when it produces something else.
  int StatValue() const;
  int BaseStatValue() const;
  void SetStatValue(int value);
};

// The place that a GoldMineBonus applies to.
class GoldMine : public ProducingPlace {
 public:
  using ProducingPlace::ProducingPlace;
};

// The place that a FarmGoldBonus applies to; the wonder is one too. Its description names the amount first.
class Farm : public ProducingPlace {
 public:
  using ProducingPlace::ProducingPlace;

 protected:
  std::vector<FormatArg> GetDescriptionArgs() const override { return {StatValue(), SpawnDelay()}; }
};

}  // namespace bw
