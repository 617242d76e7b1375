/*
 * Works out where a character may go and remembers where it will go. FindMoves asks the
 * neighbouring nodes, RefreshPossibleMoves stores the answer, and the move queries read that
 * stored list, so they are only as fresh as the last refresh. PickCheapest chooses among moves by
 * a cost, which PrepareFlee uses to look for the emptiest neighbour. The target is saved as a node
 * and restored only within the character's own area.
 */
#include "characters/controllers/character_controller.h"

#include "characters/character.h"
#include "core/saves/references.h"
#include "engine/base/dice.h"
#include "world/world_area.h"

namespace bw {

// The Character must already be on the object when its controller is added.
void CharacterController::OnCreate() { _character = Object().Get<Character>(); }

Node* CharacterController::TargetNode() const { return _targetNode; }

void CharacterController::SetTargetNode(Node* node) { _targetNode = node; }

Node* CharacterController::NodeAt(Coords coords) const {
  const WorldArea* area = _character->HostWorldArea();
  return area ? area->GetNodeAt(coords) : nullptr;
}

Node* CharacterController::NodeTowards(Direction direction) const {
  // The area is tested first because WorldAreaCoords needs a host node.
  return _character->HostWorldArea() ? NodeAt(_character->WorldAreaCoords() + direction) : nullptr;
}

std::vector<Direction> CharacterController::FindMoves(bool mustMove, bool includeBorderPaths) const {
  std::vector<Direction> moves;
  for (const Direction direction : kEnumValues<Direction>) {
    if (mustMove && direction == Direction::None) continue;
    const Node* node = NodeTowards(direction);
    if (!node || (!includeBorderPaths && node->Type() == NodeType::BorderPath)) continue;
    if (node->CharacterCanMoveTo(_character)) moves.push_back(direction);
  }
  return moves;
}

void CharacterController::RefreshPossibleMoves(bool mustMove, bool includeBorderPaths) {
  _possibleMoves = FindMoves(mustMove, includeBorderPaths);
  // A hero who loses the raft in open water must be able to let the years pass, or the game could not go on.
  if (_possibleMoves.empty() && !mustMove && _character->IsPlayer()) _possibleMoves = {Direction::None};
}

bool CharacterController::CanMoveInDiection(Direction direction) const {
  return std::ranges::find(_possibleMoves, direction) != _possibleMoves.end();
}

bool CharacterController::CanMoveToCoords(Coords coords) const {
  const auto direction = Coords::CoordsToDirection(coords - _character->WorldAreaCoords());
  // Coords that match no direction from the character's cell give no value, and so count as
  // unreachable.
  return direction && CanMoveInDiection(*direction);
}

Coords CharacterController::GetRandomTargetCoords() const {
  // Without moves this yields the character's own cell.
  const Direction direction = _possibleMoves.empty() ? Direction::None : Dice::Game().Pick(_possibleMoves);
  return _character->WorldAreaCoords() + direction;
}

Node* CharacterController::PickCheapest(const std::vector<Direction>& moves,
                                        const std::function<int(const Node&)>& cost) const {
  std::vector<Node*> cheapest;
  for (const Direction direction : moves) {
    Node* node = NodeTowards(direction);
    // A cheaper node empties the list and is then added by the next line; an equal one joins it.
    // Costs of 3, 1, 1, 2 leave the two nodes of cost 1, and the dice pick between them. The moves
    // must lead to existing nodes, as those from FindMoves do.
    if (!cheapest.empty() && cost(*node) < cost(*cheapest.front())) cheapest.clear();
    if (cheapest.empty() || cost(*node) == cost(*cheapest.front())) cheapest.push_back(node);
  }
  return cheapest.empty() ? nullptr : Dice::Game().Pick(cheapest);
}

void CharacterController::PrepareFlee() {
  // Staying is left out, so the own node is chosen only when no neighbour lets the character in.
  // The stored moves are replaced as well.
  RefreshPossibleMoves(/*mustMove=*/true, /*includeBorderPaths=*/false);
  Node* refuge = PickCheapest(_possibleMoves,
                              [](const Node& node) { return static_cast<int>(node.Characters().size()); });
  _targetNode = refuge ? refuge : _character->HostNode();
}

// No target and the own node both mean staying, and a load gives the latter.
void CharacterController::SaveConnections(BinaryWriter& writer) const {
  WriteOptionalNode(writer, _targetNode ? _targetNode.Get() : _character->HostNode());
}

void CharacterController::LoadConnections(BinaryReader& reader, int /*saveFileVersion*/) {
  Node* target = ReadOptionalNode(reader);
  // A target that is missing or in another area leaves the present one unchanged.
  if (target && target->HostWorldArea() == _character->HostWorldArea()) _targetNode = target;
}

}  // namespace bw
