#pragma once

#include <span>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bw {

// Where a window goes first, if there is room: off the long side of the group, or under or above it.
enum class TooltipSide { Long, Below, Above };

// A help text for the widget on its object: shown under the mouse or, on a phone, under a resting finger.
// Where there is room, its window covers neither the widget nor the group that the widget belongs to.
class Tooltip : public Component {
 public:
  explicit Tooltip(std::string term = {}) : _text(std::move(term)) {}

  // A finished text in place of a term. An empty one means no tooltip.
  void SetText(std::string text);
  void SetTerm(std::string term);

  void Open();

  // On the screen canvas: the widget, then every picture and word of its group that shows.
  std::vector<Rect> KeptClear() const;
  TooltipSide FirstSide() const;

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
};

// Marks a widget whose tooltips leave all of it in sight, as far as it shows: a bar of buttons under its
// title, a column of buttons, a card. A tooltip belongs to the nearest group among its object's ancestors.
class TooltipGroup : public Component {
 public:
  // For a group with nothing to spare beside it, such as a save slot among its neighbours, or the foot of a
  // page: its tooltips go under it. On a phone the finger that rests on the widget would hide them there, so
  // they go above it.
  explicit TooltipGroup(bool belowFirst = false) : _belowFirst(belowFirst) {}

  bool BelowFirst() const { return _belowFirst; }

  // Makes a widget that stands elsewhere a part of the group too, such as the rows that a panel's pictures
  // stand for.
  void Join(const Widget& widget) { _joined.emplace_back(&widget); }

  // On the screen canvas.
  std::vector<Rect> ShownParts() const;

 private:
  bool _belowFirst;
  std::vector<Ref<const Widget>> _joined;
};

// The one window in which tooltips show. A click or a new touch anywhere closes it.
class TooltipWindow : public Image {
 public:
  TooltipWindow();

  // The window follows what `speaker` keeps clear for as long as it is open, also while that moves.
  static void Open(const Tooltip& speaker, std::string text);
  static void Close();
  static bool IsOpen();

  // The middle of a window of `size` that faces the first of `parts` and covers none of them, where there
  // is room; always on the screen.
  static Vec2 Placement(std::span<const Rect> parts, Vec2 size, TooltipSide first = TooltipSide::Long);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void Place();

  static inline Ref<TooltipWindow> _instance;

  Ref<const Tooltip> _speaker;
  Text* _text = nullptr;
};

}  // namespace bw
