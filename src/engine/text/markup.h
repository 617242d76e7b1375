#pragma once

#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace bw {

inline constexpr char32_t kReplacementMark = 0xFFFD;

struct ColoredCharacter {
  char32_t character;
  Color color;
};

// The characters of UTF-8 text with its colour tags applied. Anything that is not a whole, known tag is text.
std::vector<ColoredCharacter> ParseMarkup(std::string_view text, Color color);

}  // namespace bw
