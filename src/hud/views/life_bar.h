#pragma once

#include "engine/ui/widget.h"

namespace bw {

class LifeSliderView;
class LifespanTracker;
class LifeView;

// The hourglass and the bar together, with the years written on the bar.
class LifeBar : public Widget {
 public:
  explicit LifeBar(Frame frame = Sized(kFill, 48)) : Widget(frame) {}

  // For a life span that has no character to bind to.
  void SetTargetValue(const LifespanTracker* life);
  LifeView& GetLifeView() const { return *_lifeView; }

 protected:
  void OnCreate() override;

 private:
  LifeView* _lifeView = nullptr;
  LifeSliderView* _lifeSliderView = nullptr;
};

}  // namespace bw
