/*
 * Moves the hero between paired places and keeps each pair linked from both sides. Changes of
 * partner go through SetOwnEnd, which also makes a place enterable just while it has a partner and
 * tells the subclass.
 */
#include "places/travel/linked_place.h"

#include "characters/controllers/character_controller.h"
#include "characters/player.h"
#include "core/camera/camera_controller.h"
#include "core/game_manager.h"
#include "core/saves/references.h"
#include "hud/sidebar/sidebar.h"
#include "world/world_area.h"

namespace bw {

void TravelTo(Node& destination) {
  Player& hero = ThePlayer();
  // The neighbours are opened before the hero's possible moves are worked out from the new
  // position.
  destination.HostWorldArea()->OpenNeighbors(destination.WorldAreaCoords());
  destination.AddCharacter(hero, /*moveCharacter=*/true, /*initialize=*/true);
  hero.Controller().RefreshPossibleMoves(/*mustMove=*/false, /*includeBorderPaths=*/true);
  GameManager::Instance().GetSidebar().SetTargetNode(&destination);
  GameManager::Instance().GetCameraController().SetTargetPosition(hero.Position());
}

void LinkedPlace::PlayerEnters() {
  Node::PlayerEnters();
  if (_partner) TravelTo(*_partner);
}

void LinkedPlace::SaveConnections(BinaryWriter& writer) const {
  Node::SaveConnections(writer);
  WriteOptionalNode(writer, _partner);
}

void LinkedPlace::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  Node::LoadConnections(reader, saveFileVersion);
  Node* partner = ReadOptionalNode(reader);
  // The end that is read first links both.
  if (!_partner && partner && partner != this && partner->Type() == Type()) {
    SetPartner(static_cast<LinkedPlace*>(partner));
  }
}

// With A linked to B and C to D, linking A to C first frees B, then D. This end's OnPartnerChanged
// runs before the partner points back, so an override should rely on its own Partner() alone.
void LinkedPlace::SetPartner(LinkedPlace* partner) {
  if (partner == _partner) return;
  if (_partner) _partner->SetOwnEnd(nullptr);
  SetOwnEnd(partner);
  if (!partner) return;
  if (partner->_partner) partner->_partner->SetOwnEnd(nullptr);
  partner->SetOwnEnd(this);
}

void LinkedPlace::OnDestroy() {
  if (_partner && GameManager::Exists()) _partner->SetOwnEnd(nullptr);
  Node::OnDestroy();
}

void LinkedPlace::SetOwnEnd(LinkedPlace* partner) {
  _partner = partner;
  SetEnterable(partner != nullptr);
  OnPartnerChanged();
}

}  // namespace bw
