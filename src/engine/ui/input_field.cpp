/*
 * Edits one line of UTF-8 text and shows it with a selection and a blinking caret. OnKeys changes
 * the text and the selected flag, and OnUpdate copies both to the child widgets.
 */
#include "engine/ui/input_field.h"

#include "engine/base/time.h"
#include "engine/input/input.h"

namespace bw {
namespace {

constexpr Color kSelectionColor{0.45F, 0.7F, 1, 0.4F};

// Continuation bytes look like 10xxxxxx: in C3 A9 only C3 starts a character.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

bool IsControlCode(char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F; }

}  // namespace

void InputField::SetText(std::string_view text) {
  _text.clear();
  Append(text);
  _selected = true;
}

void InputField::OnCreate() {
  Control::OnCreate();
  _selection = &Face().Add<ColorBox>("Selection", kSelectionColor, Free({1, _style.size * 1.2F}));
  _label = &Face().Add<Text>("Text", _style, Fill(Insets::Sides(14, 4)));
  _caret = &Face().Add<ColorBox>("Caret", _style.color, Free({2, _style.size * 1.1F}));
  RequestUpdates();
}

void InputField::OnUpdate() {
  _label->SetText(EscapeMarkup(_text));
  const float width = _label->TextSize().x;
  // The selection is one unit wide, so its scale is its width: text 100 wide gives 106, with the
  // caret at 53.
  _selection->Object().SetScale({width + 6, 1});
  _selection->SetEnabled(HasFocus() && _selected);
  _caret->Object().SetLocalPosition({width / 2 + 3, 0});
  _caret->SetEnabled(HasFocus() && std::fmod(Time::UnscaledNow(), 1) < 0.6);
}

void InputField::OnKeys() {
  const bool erases = Input::Typed(Key::Backspace);
  if (erases || !Input::TypedText().empty()) {
    if (std::exchange(_selected, false)) _text.clear();
    if (erases) EraseLastCharacter();
    Append(Input::TypedText());
  }
  if (Input::Pressed(Key::Left) || Input::Pressed(Key::Right)) _selected = false;

  // Enter is read before the loop consumes it. Tab, Up and Down are left over so that they can
  // still move the focus.
  const bool submitted = Input::Pressed(Key::Enter);
  for (const Key key : kEnumValues<Key>) {
    if (key != Key::Tab && key != Key::Down && key != Key::Up) Input::Consume(key);
  }
  if (submitted) Submitted.Raise();
}

void InputField::Append(std::string_view text) {
  constexpr std::size_t kLongestCharacter = 4;
  auto characters = std::ranges::count_if(_text, StartsCharacter);
  for (const char byte : text) {
    if (IsControlCode(byte)) continue;
    // Stopping at a starting byte leaves no partial character behind.
    if (StartsCharacter(byte) && ++characters > _maxCharacters) return;
    // Stray continuation bytes are not counted as characters, so the bytes are capped too: 40 for
    // a limit of 10.
    if (_text.size() >= kLongestCharacter * _maxCharacters) return;
    _text += byte;
  }
}

void InputField::EraseLastCharacter() {
  while (!_text.empty()) {
    const char erased = _text.back();
    _text.pop_back();
    if (StartsCharacter(erased)) return;
  }
}

}  // namespace bw
