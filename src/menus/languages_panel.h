#pragma once

#include "engine/ui/widget.h"

namespace bw {

// Lists every language under its own name. A choice shows at once and is remembered.
class LanguagesPanel : public Widget {
 public:
  LanguagesPanel() : Widget(At(Anchor::Center, {380, kFit})) {}

 protected:
  void OnCreate() override;
};

}  // namespace bw
