#pragma once

#include "engine/ui/widget.h"

namespace bw {

// Lists every language under its own name. A choice shows at once and is remembered. The focus comes to the
// language in use.
class LanguagesPanel : public Widget {
 public:
  LanguagesPanel() : Widget(At(Anchor::Center, {380, kFit})) {}

 protected:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace bw
