#pragma once

#include "engine/ui/image.h"

namespace bw {

class LifespanTracker;
class Text;

// An hourglass that reddens and throbs when the years run low. It writes those that are left into `text`.
class LifeView : public Image {
 public:
  LifeView(Frame frame, Text& text);

  // Null clears the number.
  void SetTargetValue(const LifespanTracker* life);

 protected:
  void OnCreate() override;

 private:
  Text* _text;
};

}  // namespace bw
