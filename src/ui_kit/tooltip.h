#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bw {

// A help text for the widget on its object: shown under the mouse or, on a phone, under a resting finger.
class Tooltip : public Component {
 public:
  // `xOffset`, in screen widths, puts the window beside the widget and shifts it right.
  explicit Tooltip(std::string term = {}, float xOffset = 0) : _text(std::move(term)), _xOffset(xOffset) {}

  // A finished text in place of a term. An empty one means no tooltip.
  void SetText(std::string text);
  void SetTerm(std::string term);

  void Open();

 protected:
  void OnCreate() override;
  void OnHide() override { Close(); }

 private:
  void Close();
  Routine TrackPress();

  // Whose text the window shows, so that a widget that disappears takes only its own text along.
  static inline const Tooltip* _speaking = nullptr;

  std::string _text;
  bool _textIsLocKey = true;
  float _xOffset;
};

// The one window in which tooltips show. A click or a new touch anywhere closes it.
class TooltipWindow : public Image {
 public:
  TooltipWindow();

  // `target` is on the screen canvas.
  static void Open(const Rect& target, std::string text, float xOffset);
  static void Close();
  static bool IsOpen();

  // The middle of a window of `size`: above the target where there is room, else beside it; always on screen.
  static Vec2 Placement(const Rect& target, Vec2 size, float xOffset);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  static inline Ref<TooltipWindow> _instance;

  Text* _text = nullptr;
};

}  // namespace bw
