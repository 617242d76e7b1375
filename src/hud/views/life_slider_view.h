#pragma once

#include "engine/ui/image.h"

namespace bw {

class LifespanTracker;

// The years that are left, as a bar against the longest life span that its owner has had.
class LifeSliderView : public Image {
 public:
  explicit LifeSliderView(Frame frame);

  // Null empties the bar.
  void SetTargetValue(const LifespanTracker* life);

 protected:
  void OnCreate() override;
  void OnLaidOut() override;

 private:
  Image* _fill = nullptr;
  float _share = 0;
};

}  // namespace bw
