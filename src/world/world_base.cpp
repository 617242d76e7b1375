/*
 * Keeps the list of areas and passes generation, turns, moves and fog on to each of them in the
 * order of registration. Lookups by position first find the area and then ask it for the cell.
 * Areas must be registered before Generate or MoveCharacters is called, since both work on the
 * list as it stands. The end of a move is gathered from the areas' events into a single one.
 */
#include "world/world_base.h"

#include "world/fog/cloud_particle_manager.h"
#include "world/fog/clouds.h"
#include "world/fog/outer_fog.h"

namespace bw {

void WorldBase::OnCreate() {
  Object().AddChild("OuterFog").Add<OuterFog>(*this);
  _cloudParticles = &Object().AddChild("CloudParticles");
  _cloudParticles->Add<CloudParticleManager>(*this);
}

void WorldBase::SetCloudParticlesOn(bool on) { _cloudParticles->SetActive(on); }

void WorldBase::Register(WorldArea& area) {
  _worldAreas.push_back(&area);
  area.MoveCharactersComplete.Subscribe(this, &WorldBase::OnMoveCharactersComplete);
}

// Gives -1 for an area that is not registered.
int WorldBase::GetWorldAreaIndex(const WorldArea* area) const {
  const auto found = std::ranges::find(_worldAreas, area);
  return found == _worldAreas.end() ? -1 : static_cast<int>(found - _worldAreas.begin());
}

WorldArea* WorldBase::FindArea(AreaKind kind) const {
  const auto found = std::ranges::find(_worldAreas, kind, &WorldArea::Kind);
  return found == _worldAreas.end() ? nullptr : *found;
}

WorldArea* WorldBase::GetArea(Vec2 position) const {
  for (WorldArea* area : _worldAreas) {
    // The box is only the cheaper test: rounding decides about its very edge.
    if (area->LocalBounds().Contains(position - area->Position()) &&
        area->InRange(area->PositionToCoords(position))) {
      return area;
    }
  }
  return nullptr;
}

Node* WorldBase::GetNode(Vec2 position) const {
  const WorldArea* area = GetArea(position);
  return area ? area->GetNodeAtPosition(position) : nullptr;
}

bool WorldBase::IsOpen(Vec2 position) const {
  const WorldArea* area = GetArea(position);
  return area && area->GetClouds().IsOpen(area->PositionToCoords(position));
}

// Only the first call generates; the flag is set before the areas start, so a call from within
// does nothing either.
void WorldBase::Generate() {
  if (std::exchange(_generated, true)) return;
  for (WorldArea* area : _worldAreas) area->Generate();
}

void WorldBase::TurnStarted() {
  for (WorldArea* area : _worldAreas) area->TurnStarted();
}

void WorldBase::MoveCharacters() {
  // The count must be complete before the first area moves, because an area without characters
  // reports during its own call. With six areas, the event comes with the sixth report.
  _pendingMoves = static_cast<int>(_worldAreas.size());
  for (WorldArea* area : _worldAreas) area->MoveCharacters();
}

void WorldBase::OnMoveCharactersComplete() {
  if (--_pendingMoves == 0) MoveCharactersComplete.Raise();
}

void WorldBase::CloseAll() {
  for (WorldArea* area : _worldAreas) area->CloseAll();
}

void WorldBase::OnNewGenerationStarted() {
  for (WorldArea* area : _worldAreas) area->OnNewGenerationStarted();
}

}  // namespace bw
