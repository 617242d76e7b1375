#pragma once

#include <functional>
#include <vector>

#include "core/coords.h"
#include "engine/scene/component.h"

namespace bw {

class BinaryReader;
class BinaryWriter;
class Character;
class Node;

// Decides where the character on its object goes next. This base knows which moves are possible, and where to
// flee; its kinds choose among them.
class CharacterController : public Component {
 public:
  // Once, at the end of the character's own initialisation; not after a load.
  virtual void Initialize() {}

  // Null means that the character stays.
  Node* TargetNode() const;
  void SetTargetNode(Node* node);

  // At every turn start with (false, true). With `mustMove`, staying is not among the moves.
  virtual void RefreshPossibleMoves(bool mustMove, bool includeBorderPaths);
  bool CanMoveInDiection(Direction direction) const;
  bool CanMoveToCoords(Coords coords) const;
  Coords GetRandomTargetCoords() const;
  // Targets one of the least crowded neighbours, or the character's own node when it is cornered.
  void PrepareFlee();

  virtual void SaveConnections(BinaryWriter& writer) const;
  virtual void LoadConnections(BinaryReader& reader, int saveFileVersion);

 protected:
  void OnCreate() override;

  Character& GetCharacter() const { return *_character; }
  // In the character's area; null outside it, and while the character is on no node.
  Node* NodeAt(Coords coords) const;
  // The ways to the nodes that would let the character in.
  std::vector<Direction> FindMoves(bool mustMove, bool includeBorderPaths) const;
  // A random one of the nodes, among those that `moves` lead to, that cost least; null without moves.
  Node* PickCheapest(const std::vector<Direction>& moves, const std::function<int(const Node&)>& cost) const;

 private:
  Node* NodeTowards(Direction direction) const;

  Character* _character = nullptr;
  std::vector<Direction> _possibleMoves;
  Ref<Node> _targetNode;
};

}  // namespace bw
