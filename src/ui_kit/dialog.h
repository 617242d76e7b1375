#pragma once

#include "engine/ui/image.h"
#include "ui_kit/fader.h"

namespace bw {

// A window that pops up over the whole screen. It can be read and answered while time stands still, and it
// comes and goes in real time: a question that takes the place of one just like it is seen to be a new one.
class Dialog : public Widget {
 public:
  Dialog() : Widget(Overlay()) {}

 protected:
  // Call it once, from OnCreate.
  Image& AddWindow(Frame frame, Flow flow = {});
  Image& Window() const { return *_window; }

  // Fades the dialog in, with a pulse.
  void PopUp();
  RoutineHandle Fade(FadeDirection direction);

 private:
  Image* _window = nullptr;
};

}  // namespace bw
