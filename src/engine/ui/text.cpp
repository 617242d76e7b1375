/*
 * Keeps a text block laid out for the widget's current size, and answers the layout pass when it
 * asks how much room the text needs. A change of text, style or maximum width goes through
 * Invalidate, which forgets the room and the measurements; OnLaidOut then lays the block out
 * again.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"
#include "engine/text/localization.h"

namespace bw {

void Text::SetText(std::string text) {
  // Otherwise a term set earlier would overwrite this text at the next change of language. SetTerm
  // therefore subscribes only after calling SetText.
  _languageChange.Cancel();
  Change(std::move(text));
}

void Text::SetTerm(std::string term) {
  SetText(Localize(term));
  _languageChange = Localization::LanguageChanged.Subscribe(
      this, [this, term = std::move(term)] { Change(Localize(term)); });
}

void Text::SetStyle(const TextStyle& style) {
  if (std::exchange(_style, style) != style) Invalidate();
}

void Text::SetTextColor(Color color) {
  TextStyle style = _style;
  style.color = color;
  SetStyle(style);
}

void Text::SetMaxWidth(float width) {
  _maxWidth = width;
  Invalidate();
}

Vec2 Text::TextSize() const {
  // Called for its effect: it runs a pending layout pass, which refreshes _block through
  // OnLaidOut.
  Size();
  return _block.Size();
}

const TextStyle& Text::LaidOutStyle() const { return LaidOut().Style(); }

const TextBlock& Text::LaidOut() const {
  Size();
  return _block;
}

void Text::Draw(Painter& painter) const {
  if (_text.empty()) return;
  const Vec2 size = _block.Size();
  float left = -size.x / 2;
  if (_style.align == TextAlign::Left) left = LocalRect().min.x;
  if (_style.align == TextAlign::Right) left = LocalRect().max.x - size.x;
  painter.DrawText(_block, {left, size.y / 2});
}

Vec2 Text::ContentSize(float width) {
  // One pass may ask for the same width several times, and each trial layout costs time.
  const auto known = std::ranges::find(_measured, width, &std::pair<float, Vec2>::first);
  if (known != _measured.end()) return known->second;

  TextBlock trial;
  trial.Layout(_text, _style, {std::min(width, _maxWidth), std::numeric_limits<float>::infinity()});
  constexpr std::size_t kRemembered = 4;
  if (_measured.size() == kRemembered) _measured.clear();
  // A hair more, so that rounding never wraps or shrinks a text that was given what it asked for.
  return _measured.emplace_back(width, trial.Size() + 0.5F).second;
}

void Text::OnLaidOut() {
  const Vec2 room = LocalRect().Size();
  // After Invalidate _room is empty and differs from any size, so the block is laid out even if
  // the size stays the same.
  if (std::exchange(_room, room) != room) _block.Layout(_text, _style, room);
}

void Text::Change(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Invalidate();
}

void Text::Invalidate() {
  _room.reset();
  _measured.clear();
  InvalidateLayout();
}

}  // namespace bw
