#pragma once

#include "tutorial/tutorial_sequence.h"

namespace bw {

// The script of the first tutorial area. It leads the hero eastwards cell by cell: through a forest, over a
// troll, into a town and a marriage, and as the child on to the second area.
class Tutorial1 : public TutorialSequence {
 public:
  void Initialize() override;

 private:
  // The steps, in order.
  void TeachMoving();
  void TeachLifeSpan();
  void TeachGoal();
  void LeadIntoForest();
  void AwaitFame();
  void LeadToTroll();
  void TeachEnemies();
  void TeachInspecting();
  void OnNodeInspected(const Node* node);
  void TeachCombatRules();
  void OnRollStarted();
  void TeachVictory();
  void LeadOnFromFight();
  void LeadIntoTown();
  void TeachEntering();
  void TeachCourting();
  void OnMateChosen();
  void TeachParenting();
  void LeadToPath();
  void Finish();

  void LeadEast();
  void AfterMove(void (Tutorial1::*step)());
  void OnExitSignClicked();

  Subscription _inspection;
};

}  // namespace bw
