#include "places/improvements/producing_place.h"

#include "loot/loot_producer.h"

namespace bw {

int ProducingPlace::SpawnDelay() const { return ProducerTemplate(*Template().producer).spawnDelay; }

int ProducingPlace::BaseStatValue() const { return ProducerTemplate(*Template().producer).statValue; }

int ProducingPlace::StatValue() const {
  const auto* producer = dynamic_cast<const StatBonusProducer*>(Producer());
  return producer ? producer->StatValue() : BaseStatValue();
}

void ProducingPlace::SetStatValue(int value) { dynamic_cast<StatBonusProducer&>(*Producer()).SetStatValue(value); }

}  // namespace bw
