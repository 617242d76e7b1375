#pragma once

#include <deque>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bw {

class SlidingPanel;

struct ToastInfo {
  std::string title;
  std::string description;
  const Sprite* icon = nullptr;
  std::string iconText;
  // For something completed.
  bool showCheckmark = false;

  bool operator==(const ToastInfo&) const = default;
};

// Slides short notices in from the edge of the screen, one at a time, in the order asked for.
class Toaster : public Widget {
 public:
  explicit Toaster(bool fromBelow = false) : Widget(Overlay()), _fromBelow(fromBelow) {}

  // An exact repeat of the toast on screen is dropped.
  void Show(ToastInfo toast);

  SlidingPanel& GetSlidingPanel() const { return *_slidingPanel; }
  // The toast on screen, or the last one that was.
  const ToastInfo& Current() const { return _current; }

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void ShowNext();
  Routine ShowPendingToasts();
  void Fill(const ToastInfo& toast);

  bool _fromBelow;
  std::deque<ToastInfo> _pendingToasts;
  ToastInfo _current;
  RoutineHandle _showToastRoutine;
  SlidingPanel* _slidingPanel = nullptr;
  Image* _background = nullptr;
  Image* _iconImage = nullptr;
  Text* _iconText = nullptr;
  Text* _titleText = nullptr;
  Text* _descriptionText = nullptr;
  Image* _checkmark = nullptr;
};

}  // namespace bw
