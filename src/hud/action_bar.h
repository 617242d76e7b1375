#pragma once

#include "engine/ui/control.h"

namespace bw {

class SlidingPanel;

// Keeps a widget at the bottom of the screen under the middle of the view, which moves aside while the
// sidebar is open.
void KeepUnderTheView(Widget& widget);

// The button with which the hero enters the place on which they stand.
class ActionBar : public Widget {
 public:
  ActionBar();

  void SetText(std::string text);
  Button& EnterButton() const { return *_enterButton; }
  SlidingPanel& GetSlidingPanel() const { return *_slidingPanel; }

 protected:
  void OnCreate() override;
  void OnUpdate() override { KeepUnderTheView(*this); }

 private:
  Button* _enterButton = nullptr;
  SlidingPanel* _slidingPanel = nullptr;
};

}  // namespace bw
