/*
 * Builds the interface's common pieces by adding widgets with set sprites, text styles and padding
 * to a parent, and returns a reference to the part that the caller goes on with. The functions
 * build on each other: text buttons come from TextButton, framed surfaces from Surface, and
 * captions go through Label. Nothing is kept here between calls.
 */
#include "ui_kit/theme.h"

namespace bw::kit {
namespace {

// Keeps a button's content off its rim, and above its thick lower side.
constexpr Insets kButtonPadding{10, 4, 10, 11};

Image& Surface(Widget& parent, std::string_view sprite, Frame frame, Flow flow) {
  Image& surface = Icon(parent, sprite, frame);
  surface.SetFlow(flow);
  surface.SetBlocksPointer(true);
  return surface;
}

TextStyle OneLine(TextStyle style) {
  style.wrap = false;
  return style;
}

Button& TextButton(Widget& parent, std::string_view face, std::string term, Frame frame) {
  // The term is copied here for the object's name, before the label takes it by move; the other
  // way round the name could be lost.
  auto& button = parent.Add<Button>(term, Sprites::Get(face), frame);
  // A long label takes two lines sooner than small letters.
  Label(button.Face(), std::move(term), OutlinedTitle(26), Overlay(kButtonPadding));
  return button;
}

}  // namespace

Widget& Row(Widget& parent, Frame frame, float gap, Anchor align) {
  return parent.Add("Row", frame, InRow(gap, {}, align));
}

Widget& Column(Widget& parent, Frame frame, float gap, Anchor align) {
  return parent.Add("Column", frame, InColumn(gap, {}, align));
}

Image& Panel(Widget& parent, Frame frame, Flow flow) { return Surface(parent, "ui/panel", frame, flow); }

Image& Paper(Widget& parent, Frame frame, Flow flow) { return Surface(parent, "ui/paper", frame, flow); }

Image& DarkPanel(Widget& parent, Frame frame, Flow flow) {
  return Surface(parent, "ui/panel_dark", frame, flow);
}

Image& Well(Widget& parent, Frame frame, Flow flow) {
  return parent.Add<Image>("Well", Sprites::Get("ui/well"), frame, flow);
}

ColorBox& ClickBlocker(Widget& parent) {
  auto& blocker = parent.Add<ColorBox>("ClickBlocker", kShade, Overlay());
  blocker.SetBlocksPointer(true);
  return blocker;
}

Image& Icon(Widget& parent, std::string_view sprite, Frame frame) {
  return parent.Add<Image>(std::string(sprite), Sprites::Get(sprite), frame);
}

Text& Label(Widget& parent, std::string term, const TextStyle& style, Frame frame) {
  auto& label = parent.Add<Text>("Label", style, frame);
  // Without a term the text is left for the caller to set, as MessageBox and Toaster do with
  // SetText.
  if (!term.empty()) label.SetTerm(std::move(term));
  return label;
}

Text& Ribbon(Widget& parent, std::string term, Frame frame) {
  // Overrides the caller's height: MessageBox passes 0 and still gets 54.
  frame.size.y = kRibbonHeight;
  TextStyle style = OneLine(OutlinedTitle(26));
  style.outlineColor = Color::Hex(0x9e382c);
  return Label(Icon(parent, "ui/ribbon", frame), std::move(term), style, Fill({34, 2, 34, 10}));
}

Button& PrimaryButton(Widget& parent, std::string term, Frame frame) {
  return TextButton(parent, "ui/button_green", std::move(term), frame);
}

Button& PlainButton(Widget& parent, std::string term, Frame frame) {
  return TextButton(parent, "ui/button_wood", std::move(term), frame);
}

Button& DangerButton(Widget& parent, std::string term, Frame frame) {
  return TextButton(parent, "ui/button_red", std::move(term), frame);
}

Button& IconButton(Widget& parent, std::string_view sprite, Frame frame) {
  auto& button = parent.Add<Button>(std::string(sprite), Sprites::Get("ui/button_wood"), frame);
  Icon(button.Face(), sprite, Overlay({7, 6, 7, 13}));
  return button;
}

// Needs a Text somewhere below the button, as the result of the search is dereferenced.
Text& LabelOf(Control& button) { return *button.Object().GetInChildren<Text>(); }

Toggle& Checkbox(Widget& parent, std::string term, Frame frame) {
  auto& toggle = parent.Add<Toggle>(term, nullptr, frame);
  toggle.Face().SetFlow(InRow(12));
  // The inner Icon is the box and the outer one the tick inside it; only the tick is given to
  // SetMark. The box is added before the label, which puts it first in the row.
  toggle.SetMark(Icon(Icon(toggle.Face(), "ui/checkbox", Sized(40, 40)), "icons/check", Fill()));
  Label(toggle.Face(), std::move(term), Body(22, TextAlign::Left), Fill());
  return toggle;
}

Slider& ValueSlider(Widget& parent, Frame frame) {
  auto& slider = parent.Add<Slider>("Slider", nullptr, frame);
  Icon(slider, "ui/bar_track", At(Anchor::Center, {kFill, 26}));
  // A fill 18 high, centred in the track of 26, leaves (26 - 18) / 2 = 4 above and below, matching
  // the 4 on the left. Its width starts at 0, and SetParts hands it to the slider.
  Image& fill = Icon(slider, "ui/bar_fill", At(Anchor::Left, {0, 18}, {4, 0}));
  fill.SetColor(Color::Hex(0xf2b632));
  slider.SetParts(&fill, &Icon(slider, "ui/slider_handle", Free({36, 40})));
  return slider;
}

}  // namespace bw::kit
