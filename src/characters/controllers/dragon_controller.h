#pragma once

#include "characters/controllers/character_controller_ai.h"
#include "core/turn/actionable.h"

namespace bw {

// The dragon chases a hero who carries an idol or a bone through its area, and a thought bubble shows what it
// is after. When a chase begins it queues itself, and its action shows the player the dragon roaring.
class DragonController : public CharacterControllerAI, public IActionable {
 public:
  void Initialize() override { WatchPlayer(); }
  void RefreshPossibleMoves(bool mustMove, bool includeBorderPaths) override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

  bool HasAction() override { return false; }
  void DoAction() override;

 protected:
  void OnCreate() override;

 private:
  void WatchPlayer();
  void RefreshChasingPlayer(bool triggerAction);
  Routine ShowDragonWantsIdol();

  bool _chasingPlayer = false;
  SceneObject* _idolBubble = nullptr;
  SceneObject* _boneBubble = nullptr;
};

}  // namespace bw
