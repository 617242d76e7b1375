#pragma once

#include "tutorial/tutorial_sequence.h"

namespace bw {

class GoalPanel;

// The script of the second tutorial area. The hero walks freely, and things are explained when they first
// come up: building, a mate who wants gold, quests, the camera, items and milestones. The next generation
// ends the tutorial.
class Tutorial2 : public TutorialSequence {
 public:
  void Initialize() override;

 protected:
  void OnDestroy() override;

 private:
  // The main thread, in order.
  void OnPlayerMoved();
  void DemandFarm();
  void OnBuildBarOpenChanged(bool open);
  void OnNodePlaced(const Node* node);
  void IntroduceMate();
  void SetGoldGoal();
  void OnYearChanged(int year);
  void TeachPlanning();
  Routine WaitForCameraMoved();
  void TeachPlayerFocus();
  void OnPlayerTabClicked();

  // Whenever they come up.
  void TeachDilemma();
  void TeachItems();
  void WatchForMilestone();

  // What the main thread waits for.
  Subscription _awaited;
  int _questDiscoveryYear = 0;
  Ref<GoalPanel> _goalPanel;
};

}  // namespace bw
