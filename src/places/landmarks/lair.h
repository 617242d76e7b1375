#pragma once

#include "characters/character_types.h"
#include "places/landmarks/brood.h"
#include "world/nodes/node.h"

namespace bw {

// One of an area's two monster dens. It sends out monsters, and keeps a stronger leader at home. With the
// leader dead it is a tunnel to its partner, until it wakes again a century later.
class Lair : public Node {
 public:
  explicit Lair(const NodeTemplate& nodeTemplate);

  Lair* ConnectedLair() const { return _connectedLair; }
  // One way only: the world sets both ends.
  void SetConnectedLair(Lair* lair) { _connectedLair = lair; }
  Character* Leader() const;

  // The yearly spawn. `bypassAndReset` wakes a cleared lair and spawns at once.
  void CheckSpawn(int currentYear, bool bypassAndReset);
  void AddToBaseStrength(int value);
  // The present leader no longer counts: the next spawn is a leader of the new type.
  void ChangeFodderType(CharacterType type);

  void Initialize() override;
  std::string GetName() const override;
  void PlayerEnters() override;
  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;
  void SaveConnections(BinaryWriter& writer) const override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

 protected:
  std::vector<FormatArg> GetDescriptionArgs() const override { return {_spawnDelay}; }
  void OnCreate() override;

 private:
  bool Cleared() const;
  void SetCleared(bool cleared);
  const Brood* CurrentBrood() const;
  void Wake();
  void Spawn(int strength);
  void SetLeader(Character* leader);
  void OnLeaderDied();

  int _spawnDelay;
  std::vector<Brood> _broods;
  int _nextSpawnYear = 0;
  int _yearCleared = 0;
  CharacterType _fodderType = CharacterType::Troll;
  int _baseStrength = 0;
  Ref<Character> _leader;
  Ref<Lair> _connectedLair;
};

}  // namespace bw
