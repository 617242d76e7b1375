/*
 * Picks a random town as the destination while none in the area is haunted, and marks it as
 * haunted on arrival. Each refresh looks at the towns afresh, so the ghost gives up its
 * destination once one of them is haunted.
 */
#include "characters/controllers/ghost_controller.h"

#include "characters/character.h"
#include "core/audio/sound_effects_controller.h"
#include "engine/base/dice.h"
#include "places/towns/town.h"
#include "world/world_area.h"

namespace bw {

void GhostController::RefreshPossibleMoves(bool mustMove, bool includeBorderPaths) {
  const std::vector<Town*>& towns = GetCharacter().HostWorldArea()->Towns();
  const bool seeking = std::ranges::none_of(towns, &Town::Haunted);
  if (!seeking) {
    SetUseDestination(false);
  } else if (!UseDestination()) {
    // With no towns none_of is true, so the ghost still seeks; it then heads for its own cell, and
    // Pick never gets an empty list.
    HeadFor(towns.empty() ? GetCharacter().WorldAreaCoords() : Dice::Game().Pick(towns)->WorldAreaCoords());
  }
  if (HasArrived()) HauntTargetNode();
  CharacterControllerAI::RefreshPossibleMoves(mustMove || seeking, includeBorderPaths);
}

void GhostController::HauntTargetNode() {
  Character& ghost = GetCharacter();
  ghost.HostWorldArea()->Open(ghost.WorldAreaCoords());
  ghost.HostNode()->PlayEffect("FX/QuestDiscoveredFX");
  ghost.PlayAttack();
  SoundEffectsController::Play(SoundType::Haunt);
  if (auto* town = dynamic_cast<Town*>(ghost.HostNode())) town->SetHaunted(true);
  SetUseDestination(false);
}

}  // namespace bw
