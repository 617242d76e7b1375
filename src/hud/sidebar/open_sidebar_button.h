#pragma once

#include "engine/ui/widget.h"

namespace bw {

class SlidingPanel;

// Brings back a sidebar that the player has pushed aside. It lies under the sidebar.
class OpenSidebarButton : public Widget {
 public:
  OpenSidebarButton() : Widget(At(Anchor::BottomRight, {52, 56}, {-6, 18})) {}

  SlidingPanel& GetSlidingPanel() const { return *_slidingPanel; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Widget* _button = nullptr;
  SlidingPanel* _slidingPanel = nullptr;
};

}  // namespace bw
