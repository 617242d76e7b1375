#pragma once

#include <span>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bw {

class TooltipGroup;

// A help text for the widget on its object: shown under the mouse or, on a phone, under a resting finger.
// Where there is room, its window covers neither the widget nor the group that the widget belongs to.
class Tooltip : public Component {
 public:
  explicit Tooltip(std::string term = {}) : _text(std::move(term)) {}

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
  std::vector<Rect> KeptClear(const TooltipGroup* group) const;

  // Whose text the window shows, so that a widget that disappears takes only its own text along.
  static inline const Tooltip* _speaking = nullptr;

  std::string _text;
  bool _textIsLocKey = true;
};

// Marks a widget whose tooltips leave all of it in sight, as far as it shows: a bar of buttons under its
// title, a column of buttons, a card. A tooltip belongs to the nearest group among its object's ancestors.
class TooltipGroup : public Component {
 public:
  // For a group that stands beside others of its kind, such as a save slot: beside it, its tooltips would
  // cover a neighbour.
  explicit TooltipGroup(bool belowFirst = false) : _belowFirst(belowFirst) {}

  bool BelowFirst() const { return _belowFirst; }

 private:
  bool _belowFirst;
};

// The one window in which tooltips show. A click or a new touch anywhere closes it.
class TooltipWindow : public Image {
 public:
  TooltipWindow();

  // `parts` are on the screen canvas: the widget that the text explains, then the rest of its group.
  static void Open(std::span<const Rect> parts, std::string text, bool belowFirst = false);
  static void Close();
  static bool IsOpen();

  // The middle of a window of `size` that faces the first of `parts` and covers none of them, where there
  // is room; always on the screen.
  static Vec2 Placement(std::span<const Rect> parts, Vec2 size, bool belowFirst = false);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  static inline Ref<TooltipWindow> _instance;

  Text* _text = nullptr;
};

}  // namespace bw
