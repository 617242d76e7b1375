#pragma once

#include "places/improvements/producing_place.h"

namespace bw {

// A farm that yields more for every mate who waits in the towns beside it.
class Factory : public Farm {
 public:
  explicit Factory(const NodeTemplate& nodeTemplate)
      : Farm(nodeTemplate), _bonusGoldPerMate(nodeTemplate.data.Get("BonusGoldPerMate", 100)) {}

  void RefreshProductionValue();

 protected:
  void WatchTown(Town& town) override;
  std::vector<FormatArg> GetDescriptionArgs() const override {
    return {BaseStatValue(), SpawnDelay(), _bonusGoldPerMate};
  }

 private:
  int _bonusGoldPerMate;
};

}  // namespace bw
