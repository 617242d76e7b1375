/*
 * Ties a place to its loot producer: the delay and the base amount are read from the producer's
 * template, while the current amount is kept in the producer. Subclasses hook into WatchTown to
 * follow the towns that affect their yield.
 */
#include "places/improvements/producing_place.h"

#include "characters/lifespan_tracker.h"
#include "loot/loot_producer.h"
#include "places/towns/town.h"

namespace bw {

bool ProducingPlace::IsTownImprovement() const {
  const bool wild = Life() && Life()->Immortal() && Town::Beside(*this).empty();
  return Node::IsTownImprovement() && !wild;
}

void ProducingPlace::Initialize() {
  for (Town* town : Town::Beside(*this)) WatchTown(*town);
  Node::Initialize();
}

void ProducingPlace::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  Node::LoadConnections(reader, saveFileVersion);
  for (Town* town : Town::Beside(*this)) WatchTown(*town);
}

int ProducingPlace::SpawnDelay() const { return ProducerTemplate(*Template().producer).spawnDelay; }

int ProducingPlace::BaseStatValue() const { return ProducerTemplate(*Template().producer).statValue; }

// Falls back on the template's amount when there is no producer or it makes something other than a
// stat bonus.
int ProducingPlace::StatValue() const {
  const auto* producer = dynamic_cast<const StatBonusProducer*>(Producer());
  return producer ? producer->StatValue() : BaseStatValue();
}

void ProducingPlace::SetStatValue(int value) {
  // Needs a StatBonusProducer: the cast to a reference throws std::bad_cast for another kind.
  dynamic_cast<StatBonusProducer&>(*Producer()).SetStatValue(value);
}

}  // namespace bw
