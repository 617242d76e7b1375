#pragma once

#include <vector>

#include "engine/ui/text.h"

namespace bw {

class BuildButton;
class SlidingPanel;

// The strip from which the player builds on, upgrades or tears down the improvement under the hero.
class BuildBar : public Widget {
 public:
  BuildBar();

  SlidingPanel& GetSlidingPanel() const { return *_slidingPanel; }
  // In the order of their number keys. They are made anew each time the bar is shown.
  const std::vector<BuildButton*>& BuildButtons() const { return _buttons; }
  // Presses a button, if there is one at that index.
  void RunBuildButtonBehavior(int index);

  // Raised for every build but a tear-down.
  Event<> NodeBuilt;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Rebuild();
  void OnNodeBuilt(BuildButton* button);

  SlidingPanel* _slidingPanel = nullptr;
  Text* _titleText = nullptr;
  Widget* _buttonRow = nullptr;
  std::vector<BuildButton*> _buttons;
};

}  // namespace bw
