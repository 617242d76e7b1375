/*
 * Chooses a target on each refresh of the moves, either a random possible step or the step that
 * ends nearest to a set destination. The destination and its flag are saved after the base's
 * target, and loading drops the flag if the cell no longer suits.
 */
#include "characters/controllers/character_controller_ai.h"

#include "characters/character.h"
#include "engine/storage/binary.h"
#include "world/nodes/node.h"

namespace bw {

void CharacterControllerAI::HeadFor(Coords destination) {
  _useDestination = true;
  _destination = destination;
}

bool CharacterControllerAI::HasArrived() const {
  // The flag is tested first, so an unused destination never counts as reached.
  return _useDestination && GetCharacter().WorldAreaCoords() == _destination;
}

void CharacterControllerAI::RefreshPossibleMoves(bool mustMove, bool includeBorderPaths) {
  CharacterController::RefreshPossibleMoves(mustMove, includeBorderPaths);
  if (!_useDestination) return SetTargetNode(NodeAt(GetRandomTargetCoords()));

  const auto distance = [this](const Node& node) { return node.WorldAreaCoords().SqrDistance(_destination); };
  // For a destination of (3, 4), a step to (1, 0) costs 4 + 16 = 20 and one to (0, 1) costs 9 + 9
  // = 18, so the latter wins. Without moves the old target stays.
  if (Node* closest = PickCheapest(FindMoves(mustMove, /*includeBorderPaths=*/true), distance)) {
    SetTargetNode(closest);
  }
}

void CharacterControllerAI::SaveConnections(BinaryWriter& writer) const {
  CharacterController::SaveConnections(writer);
  writer.WriteBool(_useDestination);
  // One byte for each coordinate, so only cells from 0 to 255 survive a save.
  writer.WriteUInt8(_destination.x);
  writer.WriteUInt8(_destination.y);
}

void CharacterControllerAI::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  CharacterController::LoadConnections(reader, saveFileVersion);
  _useDestination = reader.ReadBool();
  _destination.x = reader.ReadUInt8();
  _destination.y = reader.ReadUInt8();
  const Node* node = NodeAt(_destination);
  if (!node || node->Type() == NodeType::Empty) _useDestination = false;
}

}  // namespace bw
