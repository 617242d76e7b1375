#pragma once

#include "playtest/driver.h"

namespace bw {

// Plays a running tutorial as a willing pupil would: reads each message, does what it or the arrow says, and
// in the second area fetches the idol and the mine's gold before marrying.
class TutorialPlayer {
 public:
  explicit TutorialPlayer(Driver& driver) : _driver(driver) {}

  // Until the real game has begun.
  void Play();

  // Lets the game run until there is something to do. False once the tutorial is over.
  bool AwaitTurn();
  // Does one thing.
  void Act();

 private:
  void ActOnMap();
  void ClickWhereArrowPoints();
  void WalkTowards(const Node& goal);

  Driver& _driver;
  int _deeds = 0;
};

}  // namespace bw
