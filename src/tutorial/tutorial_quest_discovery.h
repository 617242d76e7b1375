#pragma once

#include "core/turn/actionable.h"

namespace bw {

// The turn action that shows the player the ruin of the area on its object, and explains quests. It is
// complete when the message is closed; the camera comes back in its own time.
class TutorialQuestDiscovery : public Component, public IActionable {
 public:
  bool HasAction() override { return true; }
  void DoAction() override { StartRoutine(ShowQuest()); }

 private:
  Routine ShowQuest();
};

}  // namespace bw
