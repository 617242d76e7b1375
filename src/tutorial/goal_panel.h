#pragma once

#include "engine/ui/text.h"

namespace bw {

class SlidingPanel;

// Shows how far the hero's purse is from a sum. It is out of the way during encounters, and once the sum is
// there.
class GoalPanel : public Widget {
 public:
  explicit GoalPanel(int goal);

 protected:
  void OnCreate() override;

 private:
  void Refresh();

  int _goal;
  Text* _progress = nullptr;
  SlidingPanel* _slidingPanel = nullptr;
};

}  // namespace bw
