#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bw {

// A colour with one byte a channel, as files and vertices hold it.
struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  bool operator==(const Color32&) const = default;
};

// A colour with channels from 0 to 1; opaque white unless told otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color From(Color32 c) { return {c.r / 255.F, c.g / 255.F, c.b / 255.F, c.a / 255.F}; }
  static constexpr Color Hex(std::uint32_t rgb) {
    return From({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb)});
  }
  static Color FromHsv(float hue, float saturation, float value);
  // Reads "#rrggbb", "#rrggbbaa" or a name such as "yellow".
  static std::optional<Color> Parse(std::string_view text);

  // Clamps each channel, and truncates it.
  Color32 To32() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kMagenta{1, 0, 1, 1};
inline constexpr Color kYellow{1, 0.9215686F, 0.0156863F, 1};

}  // namespace bw
