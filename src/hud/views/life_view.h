#pragma once

#include "engine/ui/image.h"

namespace bw {

class LifespanTracker;
class Text;

// An hourglass with the years that are left, which reddens and throbs when they run low.
class LifeView : public Image {
 public:
  explicit LifeView(Frame frame);

  // Null clears the number.
  void SetTargetValue(const LifespanTracker* life);
  // Shows the number in that text, wherever it is, in place of on the hourglass.
  void ShowYearsIn(Text& text);

 protected:
  void OnCreate() override;

 private:
  Text* _text = nullptr;
};

}  // namespace bw
