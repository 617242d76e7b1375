#pragma once

#include "engine/scene/component.h"

namespace bw {

class TurnLoop;
class WorldBase;

// The course of a game: how it begins (the tutorial, a saved slot or a new world), how one generation hands
// over to the next, and how it ends. The game begins in this component's OnStart, so it is the scene's last.
class GameFlow : public Component {
 public:
  explicit GameFlow(TurnLoop& turns) : _turns(turns) {}

  void StartGameWorld();
  void AdvanceGeneration();

 protected:
  void OnStart() override;

 private:
  // False when the slot could not be loaded.
  bool TakeStartPath();
  void StartTutorial();
  void StartWorld(WorldBase& world);
  Routine DoGameStart();
  void FirstTurnOfGeneration();
  void OnPlayerDied();
  Routine DoGameOver();

  TurnLoop& _turns;
  Subscription _encounterClosed;
  RoutineHandle _opening;
};

}  // namespace bw
