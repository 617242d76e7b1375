#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace bw {

enum class Font { Body, Title };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
  Font font = Font::Body;
  float size = 20;  // in canvas units
  Color color;
  TextAlign align = TextAlign::Center;
  float outline = 0;  // width, in canvas units
  Color outlineColor = kBlack;
  bool shadow = false;
  // Without it a text keeps to one line for as long as it may shrink; see minSize.
  bool wrap = true;
  // Shrinking to fit stops at this size, and a text that would rather keep to one line then wraps after all.
  // With 0 it stops at half the size, but not under 10, and such a text stays on its line.
  // Only a word that no line can hold at this size, or lines that the room cannot hold, shrink further.
  float minSize = 0;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  Font font;
  std::uint16_t glyph;
  Vec2 pen;  // on the baseline, from the block's top left corner
  Color color;
};

// Makes text from outside (a name that the player typed) show as it is, whatever mark-up it holds.
std::string EscapeMarkup(std::string_view text);

// UTF-8 text broken into lines, at spaces and after hyphens but never inside a word.
// "<color=yellow>…</color>" and "<color=#rrggbbaa>" colour a stretch of it; bytes that are not UTF-8 show as
// a replacement mark.
class TextBlock {
 public:
  // Wraps at `room.x`, and makes the letters smaller, as far as stays readable, until the text fits `room`.
  // A word longer than any line, or more lines than `room.y` holds, make them smaller still: the letters
  // stay inside `room` unless it has next to no room at all. Either side of `room` may be infinite.
  void Layout(std::string_view text, const TextStyle& style, Vec2 room);

  // The width of the longest line, and the height of all. Lines are aligned within that width.
  // Empty text has no size.
  Vec2 Size() const { return _size; }
  // The style as it came out, after any shrinking.
  const TextStyle& Style() const { return _style; }
  int LineCount() const { return static_cast<int>(_lines.size()); }
  std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }
  // What each line shows, without the spaces at which it was broken.
  std::vector<std::u32string> Lines() const;

 private:
  // The widths of letters and lines are in shares of the text size, so that they hold at any size.
  struct Letter {
    char32_t character;
    Font font;
    std::uint16_t glyph;
    float advance;
    Color color;
  };

  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
  };

  void Shape();
  void BreakLines(float width);
  // Whether a line may end after this letter, which is not a space.
  bool BreaksAfter(std::size_t index) const;
  void PlaceGlyphs();

  std::string _text;
  TextStyle _askedStyle;
  Vec2 _room{-1};

  TextStyle _style;
  Vec2 _size{0};
  std::vector<Letter> _letters;
  std::vector<Line> _lines;
  std::vector<PlacedGlyph> _glyphs;
};

}  // namespace bw
