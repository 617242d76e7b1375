/*
 * A refill in a cell free of clouds sets _refillMessagePending and queues the fountain as an
 * action, and DoAction then announces it.
 */
#include "places/landmarks/fountain_of_youth.h"

#include "core/game_manager.h"
#include "loot/loot_producer.h"
#include "places/events/announce.h"
#include "world/fog/clouds.h"
#include "world/world_area.h"

namespace bw {

void FountainOfYouth::DoAction() {
  // Reading the flag clears it, so one refill is announced once and an action without news
  // completes at once.
  if (std::exchange(_refillMessagePending, false)) {
    Announce(*this, SpecialEventType::FountainOfYouth);
  } else {
    ReportActionComplete();
  }
}

std::vector<FormatArg> FountainOfYouth::GetDescriptionArgs() const {
  return {StatValue(), SpawnDelay(), Producer() ? Producer()->YearsUntilSpawn() : SpawnDelay()};
}

void FountainOfYouth::OnCreate() {
  ProducingPlace::OnCreate();
  Producer()->LootProduced.Subscribe(this, &FountainOfYouth::OnLootProduced);
}

void FountainOfYouth::OnLootProduced() {
  // A fountain still under cloud refills without a message, and none is kept for later.
  if (!HostWorldArea()->GetClouds().IsOpen(WorldAreaCoords())) return;
  _refillMessagePending = true;
  GameManager::Instance().AddAction(*this);
}

}  // namespace bw
