/*
 * Converts colours from hue, saturation and value, from text, and to bytes.
 */
#include "engine/base/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace bw {

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float sector) {
    // Hue 0 at full saturation gives red: k is 5, 3 and 1 for the three channels, the clamp yields
    // 0, 1 and 1, and so only red keeps `value`.
    const float k = std::fmod(sector + hue * 6, 6.F);
    return value - value * saturation * std::clamp(std::min(k, 4 - k), 0.F, 1.F);
  };
  return {channel(5), channel(3), channel(1)};
}

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> kNames[] = {
      {"white", kWhite}, {"black", kBlack},     {"red", kRed},      {"green", kGreen},
      {"cyan", kCyan},   {"magenta", kMagenta}, {"yellow", kYellow}};
  for (const auto& [name, color] : kNames) {
    if (name == text) return color;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12g456" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) return Hex(bits);
  // "#ff000080" splits into ff0000 and 0x80, an alpha of 128 / 255.
  return Hex(bits >> 8).WithAlpha(static_cast<float>(bits & 0xFF) / 255);
}

Color32 Color::To32() const {
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.F, 1.F) * 255);
  };
  return {byte(r), byte(g), byte(b), byte(a)};
}

}  // namespace bw
