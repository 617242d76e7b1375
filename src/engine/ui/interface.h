#pragma once

#include "engine/ui/widget.h"

namespace bw {

class Control;

// Hands pointers and keys to the widgets of the screen canvases.
class Interface {
 public:
  // The topmost widget that takes the pointer at a point of the canvas; null over the bare world.
  static Widget* HitTest(Vec2 point);
  // Whether the player could click it now: it is shown, on the screen, and nothing covers its middle.
  static bool IsReachable(const Widget& widget);

  // The control that Enter and Space press, and from which the arrows and Tab move on. Those keys are then
  // consumed. Nothing has the focus unless a screen gives it (Control::Focus), and a hidden control loses it.
  // While some control has it, a click hands it to the control clicked.
  static Control* Focused();
  static void SetFocused(Control* control);

  // For the engine: before the scene's frame, and before drawing.
  static void DispatchInput();
  static void UpdateLayout();

 private:
  static Widget* HitTest(Widget& widget, Vec2 pointInParent);
  static void DispatchPointer();
  static void DispatchKeys();
};

}  // namespace bw
