/*
 * On a change of year, lengthens the life span of the improvements round each neighbouring town,
 * skipping nodes that have none.
 */
#include "places/improvements/blacksmith.h"

#include "characters/lifespan_tracker.h"
#include "core/game_manager.h"
#include "places/towns/town.h"
#include "world/world_area.h"

namespace bw {

void Blacksmith::OnCreate() {
  Node::OnCreate();
  _prevRepairYear = GameManager::Instance().CurrentYear();
  GameManager::Instance().YearChanged.Subscribe(this, &Blacksmith::Repair);
}

void Blacksmith::Repair(int currentYear) {
  // The exchange stores the new year and returns the old one: from 120 to 123 makes 3 years of
  // repair.
  const int years = currentYear - std::exchange(_prevRepairYear, currentYear);
  for (const Town* town : Town::Beside(*this)) {
    for (const Node* node : HostWorldArea()->GetNeighbors(*town)) {
      if (node->GetTownImprovement() && node->Life()) node->Life()->AddLifespan(_repairPerYear * years);
    }
  }
}

}  // namespace bw
