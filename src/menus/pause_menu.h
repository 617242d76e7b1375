#pragma once

#include "engine/ui/control.h"

namespace bw {

// The pause window. It stops time while the game is busy, and never leaves it stopped.
class PauseMenu : public Widget {
 public:
  PauseMenu() : Widget(Overlay()) {}

  // Still true while it fades out.
  bool Open() const { return Visible(); }
  void SetOpen(bool open);
  void Show() { SetOpen(true); }
  void ToggleMenu() { SetOpen(!Open()); }

  void OnResumeClicked();
  void OnExitClicked();

  // True when it starts to open, false when it has faded out.
  Event<bool> OpenChanged;

 protected:
  void OnCreate() override;
  void OnHide() override { RestoreTime(); }

 private:
  void DoOpen();
  Routine DoClose();
  void RestoreTime();

  // Set while this window holds time still.
  std::optional<float> _savedTimeScale;
  RoutineHandle _closeRoutine;
  Widget* _window = nullptr;
  Button* _resumeButton = nullptr;
};

}  // namespace bw
