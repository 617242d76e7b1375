#pragma once

#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bw {

// An icon with a number, or a few words, beside it.
class Readout : public Widget {
 public:
  // The icon is as high as the frame, whose height must be fixed.
  Readout(Frame frame, const TextStyle& style) : Widget(frame, InRow(4)), _style(style) {}

  // Either may be left out.
  void Show(const Sprite* icon, std::string text);
  void SetText(std::string text);
  void SetValue(int value) { SetText(FormatNumber(value)); }
  // In a frame of width kFit, where the text starts to shrink.
  void SetMaxTextWidth(float width) { _text->SetMaxWidth(width); }

  RoutineHandle Pulse();
  // Leaves its place for the middle of `target`, and stays there.
  RoutineHandle FlyTo(const Widget& target);

 protected:
  void OnCreate() override;

 private:
  TextStyle _style;
  Image* _icon = nullptr;
  Text* _text = nullptr;
};

}  // namespace bw
