#pragma once

#include "quests/quest.h"

namespace bw {

class Character;
class WorldArea;

// Complete when its target dies. A boss's death also counts towards killing them all.
class KillQuest : public Quest {
 public:
  using Quest::Quest;

  // One that is already dead completes the quest.
  void SetTarget(Character* target);

  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;
  void SaveConnections(BinaryWriter& writer) const override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

 private:
  void OnTargetDied();

  Ref<Character> _target;
  // Noted while the target lives: its death takes it off the map.
  Ref<WorldArea> _targetArea;
  Subscription _targetDeath;
};

}  // namespace bw
