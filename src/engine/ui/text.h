#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/widget.h"

namespace bw {

// Shows text with colour mark-up, wrapped to the widget's width, shrunk where it would not fit, and centred
// in the widget's height. With a height of kFit the widget grows with the text.
class Text : public Widget {
 public:
  explicit Text(const TextStyle& style, Frame frame = Fill()) : Widget(frame), _style(style) {}

  const std::string& GetText() const { return _text; }
  // Text that the player typed goes through EscapeMarkup first.
  void SetText(std::string text);
  // Shows the text of a term, also after a change of language.
  void SetTerm(std::string term);

  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  // The colour of the letters themselves; SetColor multiplies that and the outline.
  void SetTextColor(Color color);
  // Where a text of width kFit wraps.
  void SetMaxWidth(float width);

  // The size of the letters as laid out, and their style after any shrinking.
  Vec2 TextSize() const;
  const TextStyle& LaidOutStyle() const;
  // All of the layout: the lines among others.
  const TextBlock& LaidOut() const;

  void Draw(Painter& painter) const override;

 protected:
  Vec2 ContentSize(float width) override;
  void OnLaidOut() override;

 private:
  void Change(std::string text);
  void Invalidate();

  std::string _text;
  TextStyle _style;
  float _maxWidth = std::numeric_limits<float>::infinity();
  Subscription _languageChange;
  TextBlock _block;
  // The room that `_block` was laid out for, and the last sizes measured, each with its width.
  std::optional<Vec2> _room;
  std::vector<std::pair<float, Vec2>> _measured;
};

}  // namespace bw
