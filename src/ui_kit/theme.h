#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

// The game's look, and the pieces that every screen is built from. Each function adds its piece to `parent`.
// A `term` is localised, also after a change of language, and names the piece's object; it may be empty.
namespace bw::kit {

inline constexpr Color kInk = Color::Hex(0x3a2a24);
inline constexpr Color kWood = Color::Hex(0x8a5a36);
inline constexpr Color kCream = Color::Hex(0xfffaf0);
inline constexpr Color kGold = Color::Hex(0xffd873);
inline constexpr Color kBrick = Color::Hex(0xcf5340);
// Years are written in this on the pale glass of the hourglass.
inline constexpr Color kYearsBrown = Color::Hex(0x732e0d);
inline constexpr Color kShade = Color::Hex(0x161a38).WithAlpha(0.45F);

// The smallest text of the interface. Words too long for their place shrink no further than this: they wrap
// onto another line, or their place grows.
inline constexpr float kSmallestText = 15;

// Dark text, for parchment.
constexpr TextStyle Body(float size = 20, TextAlign align = TextAlign::Center) {
  return {.size = size, .color = kInk, .align = align, .minSize = kSmallestText};
}
constexpr TextStyle Heading(float size = 22, TextAlign align = TextAlign::Center) {
  return {.font = Font::Title, .size = size, .color = kWood, .align = align, .minSize = kSmallestText};
}
// Light text with a dark outline: for pictures and coloured pieces, and for whatever flashes or turns yellow.
constexpr TextStyle Outlined(float size = 24, TextAlign align = TextAlign::Center) {
  return {.size = size,
          .color = kCream,
          .align = align,
          .outline = 1 + size / 14,
          .outlineColor = kInk,
          .minSize = kSmallestText};
}
constexpr TextStyle OutlinedTitle(float size = 28, TextAlign align = TextAlign::Center) {
  TextStyle style = Outlined(size, align);
  style.font = Font::Title;
  return style;
}

// Room that a Panel's frame needs round its content.
inline constexpr Insets kPanelPadding = Insets::All(26);
inline constexpr Vec2 kButtonSize{200, 60};

// Invisible holders.
Widget& Row(Widget& parent, Frame frame, float gap = 8, Anchor align = Anchor::Center);
Widget& Column(Widget& parent, Frame frame, float gap = 8, Anchor align = Anchor::Center);

// Parchment in a wooden frame, a plain card, and a dark box. All three stop the pointer.
Image& Panel(Widget& parent, Frame frame, Flow flow = Padded(kPanelPadding));
Image& Paper(Widget& parent, Frame frame, Flow flow = Padded(Insets::All(12)));
Image& DarkPanel(Widget& parent, Frame frame, Flow flow = Padded(Insets::Sides(16, 10)));
// A slot sunk into parchment.
Image& Well(Widget& parent, Frame frame, Flow flow = Padded(Insets::All(6)));
// Covers the parent, dims what is under it and swallows the clicks.
ColorBox& ClickBlocker(Widget& parent);

Image& Icon(Widget& parent, std::string_view sprite, Frame frame);
Text& Label(Widget& parent, std::string term, const TextStyle& style, Frame frame = Sized(kFill, kFit));

// A title on a red ribbon, which is always kRibbonHeight high. Returns the title.
inline constexpr float kRibbonHeight = 54;
Text& Ribbon(Widget& parent, std::string term, Frame frame = Sized(kFill, kRibbonHeight));

// Green for the way on, wood for the rest, red for what destroys or gives up. They make no sound of their
// own.
Button& PrimaryButton(Widget& parent, std::string term, Frame frame = Sized(kButtonSize.x, kButtonSize.y));
Button& PlainButton(Widget& parent, std::string term, Frame frame = Sized(kButtonSize.x, kButtonSize.y));
Button& DangerButton(Widget& parent, std::string term, Frame frame = Sized(kButtonSize.x, kButtonSize.y));
// A wooden button that shows a picture, and is named after it.
Button& IconButton(Widget& parent, std::string_view sprite, Frame frame = Sized(60, 60));
// The label of one of the buttons above.
Text& LabelOf(Control& button);

// A box to tick with its label on the right.
Toggle& Checkbox(Widget& parent, std::string term, Frame frame = Sized(kFill, 44));
Slider& ValueSlider(Widget& parent, Frame frame = Sized(kFill, 40));

}  // namespace bw::kit
