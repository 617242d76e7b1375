/*
 * Shifts itself against its parent's slide each late update, and reaches zero alpha when that
 * slide's length is one canvas.
 */
#include "ui_kit/window_shade.h"

#include "ui_kit/theme.h"

namespace bw {

WindowShade::WindowShade() : ColorBox(kit::kShade, Overlay()) { SetBlocksPointer(true); }

void WindowShade::OnLateUpdate() {
  const Vec2 slide = Object().Parent()->Get<Widget>()->Shift();
  SetShift(-slide);
  SetAlpha(Lerp(kit::kShade.a, 0.F, glm::length(slide / kCanvasSize)));
}

}  // namespace bw
