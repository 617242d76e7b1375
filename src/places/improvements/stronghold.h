#pragma once

#include "places/improvements/producing_place.h"

namespace bw {

// Yields strength, and more of it for every fort beside it.
class Stronghold : public ProducingPlace {
 public:
  explicit Stronghold(const NodeTemplate& nodeTemplate)
      : ProducingPlace(nodeTemplate),
        _bonusStrengthPerFort(nodeTemplate.data.Get("BonusStrengthPerFort", 1)) {}

  void RefreshProductionValue();

 protected:
  void WatchTown(Town& town) override;
  std::vector<FormatArg> GetDescriptionArgs() const override {
    return {StatValue(), SpawnDelay(), _bonusStrengthPerFort};
  }

 private:
  int _bonusStrengthPerFort;
};

}  // namespace bw
