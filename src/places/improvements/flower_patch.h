#pragma once

#include "places/improvements/producing_place.h"

namespace bw {

// Grows flowers or, at Christmas, snowballs.
class FlowerPatch : public ProducingPlace {
 public:
  using ProducingPlace::ProducingPlace;

  void Initialize() override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

 private:
  void CheckHolidayLoot();
};

}  // namespace bw
