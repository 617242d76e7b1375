#pragma once

#include "characters/controllers/character_controller.h"

namespace bw {

// Steers everybody but the player's hero: a random step, or the one that leads closest to a destination.
class CharacterControllerAI : public CharacterController {
 public:
  bool UseDestination() const { return _useDestination; }
  void SetUseDestination(bool use) { _useDestination = use; }
  // A cell of the character's area.
  Coords Destination() const { return _destination; }
  void SetDestination(Coords destination) { _destination = destination; }
  // Sets the destination and uses it.
  void HeadFor(Coords destination);

  void RefreshPossibleMoves(bool mustMove, bool includeBorderPaths) override;

  void SaveConnections(BinaryWriter& writer) const override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

 protected:
  bool HasArrived() const;

 private:
  bool _useDestination = false;
  Coords _destination;
};

}  // namespace bw
