#pragma once

#include "engine/ui/control.h"
#include "ui_kit/dialog.h"

namespace bw {

class Text;

// The pause window. It stops time while the game is busy, and never leaves it stopped.
class PauseMenu : public Dialog {
 public:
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
  Text* _messageText = nullptr;
  Button* _resumeButton = nullptr;
};

}  // namespace bw
