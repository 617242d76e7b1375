/*
 * Brings the hero into a fight or a town and returns the encounter once it takes input, and fills
 * the places round the home town. Both openings go through WaitForOpening, which runs frames until
 * the sequence is interactable.
 */
#include "playtest/encounter_staging.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/combat/combat_event.h"
#include "encounters/event_view.h"
#include "encounters/town/town_event.h"
#include "places/towns/town.h"
#include "world/world_area.h"

namespace bw {
namespace {

template <typename Sequence>
Sequence& WaitForOpening(Driver& driver) {
  auto& sequence = GameManager::Instance().GetEventView().GetEvent<Sequence>();
  driver.WaitUntil("the encounter opens", [&] { return sequence.Interactable(); });
  return sequence;
}

}  // namespace

CombatEvent& StageFight(Driver& driver, Character& enemy) {
  ThePlayer().HostNode()->AddCharacter(enemy, /*moveCharacter=*/true, /*initialize=*/true);
  GameManager::Instance().AddAction(enemy);
  return WaitForOpening<CombatEvent>(driver);
}

Town& GrowHomeTown() {
  Town& town = *ThePlayer().HomeTown();
  WorldArea& area = *town.HostWorldArea();
  // Used from the back: Barracks, Farm, then two Districts. Each neighbour takes one entry, so the
  // town may have four neighbours at most.
  std::vector plan{NodeType::District, NodeType::District, NodeType::Farm, NodeType::Barracks};
  for (const Node* neighbor : area.GetNeighbors(town)) {
    const NodeType type = plan.back();
    plan.pop_back();
    area.PlaceNode(type, neighbor->WorldAreaCoords(), /*initialize=*/true);
  }
  return town;
}

TownEvent& EnterTown(Driver& driver) {
  driver.Press(Key::Enter);
  return WaitForOpening<TownEvent>(driver);
}

}  // namespace bw
