/*
 * Recounts the neighbouring forts when a town changes its type, starting from the template's
 * amount: base 3 with two forts at 1 each yields 5.
 */
#include "places/improvements/stronghold.h"

#include "places/towns/town.h"
#include "places/towns/town_type.h"

namespace bw {

void Stronghold::WatchTown(Town& town) {
  town.TownTypeChanged.Subscribe(this, &Stronghold::RefreshProductionValue);
  RefreshProductionValue();
}

void Stronghold::RefreshProductionValue() {
  const auto isFort = [](const Town* town) { return town->IsOfType(kFortType); };
  const auto forts = static_cast<int>(std::ranges::count_if(Town::Beside(*this), isFort));
  SetStatValue(BaseStatValue() + _bonusStrengthPerFort * forts);
}

}  // namespace bw
