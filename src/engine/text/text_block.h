#pragma once

#include <string>
#include <string_view>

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
  bool wrap = true;

  bool operator==(const TextStyle&) const = default;
};

// Makes text from outside (a name that the player typed) show as it is, whatever mark-up it holds.
std::string EscapeMarkup(std::string_view text);

// UTF-8 text broken into lines. "<color=yellow>…</color>" and "<color=#rrggbbaa>" colour a stretch of it;
// bytes that are not UTF-8 show as a replacement mark.
class TextBlock {
 public:
  // Wraps at `room.x`, and makes the letters smaller, as far as stays readable, until the text fits `room`.
  // Either side of `room` may be infinite.
  void Layout(std::string_view text, const TextStyle& style, Vec2 room);

  // The width of the longest line, and the height of all. Lines are aligned within that width.
  Vec2 Size() const;
};

}  // namespace bw
