/*
 * Recounts the mates from scratch at each change, so bonuses do not pile up: base 500 with three
 * mates at 100 yields 800.
 */
#include "places/improvements/factory.h"

#include "places/towns/town.h"

namespace bw {

void Factory::WatchTown(Town& town) {
  town.MateCountChanged.Subscribe(this, &Factory::RefreshProductionValue);
  RefreshProductionValue();
}

void Factory::RefreshProductionValue() {
  int mates = 0;
  for (const Town* town : Town::Beside(*this)) mates += static_cast<int>(town->Mates().size());
  SetStatValue(BaseStatValue() + _bonusGoldPerMate * mates);
}

}  // namespace bw
