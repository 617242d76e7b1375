#pragma once

#include "engine/ui/slider.h"

namespace bw {

// Lets buttons step a scrollbar, which starts at its beginning.
class ScrollButtonScript : public Component {
 public:
  explicit ScrollButtonScript(Scrollbar& target) : _scrollBarTarget(&target) {}

  void Scroll(float value) { _scrollBarTarget->SetValue(_scrollBarTarget->Value() + value); }

 protected:
  void OnStart() override { _scrollBarTarget->SetValue(0); }

 private:
  Scrollbar* _scrollBarTarget;
};

}  // namespace bw
