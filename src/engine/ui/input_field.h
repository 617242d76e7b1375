#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace bw {

// One line of text that the player types. While it has the focus it takes the keys for itself.
class InputField : public Control {
 public:
  InputField(const Sprite* face, const TextStyle& style, int maxCharacters, Frame frame)
      : Control(face, frame), _style(style), _maxCharacters(maxCharacters) {}

  const std::string& GetText() const { return _text; }
  // The text starts out selected: the first thing typed replaces it.
  void SetText(std::string_view text);

  void Activate() override { Focus(); }

  // Enter was pressed in the field.
  Event<> Submitted;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnKeys() override;
  float HoverGrowth() const override { return 0; }

 private:
  void Append(std::string_view text);
  void EraseLastCharacter();

  TextStyle _style;
  int _maxCharacters;
  std::string _text;
  bool _selected = false;
  ColorBox* _selection = nullptr;
  Text* _label = nullptr;
  ColorBox* _caret = nullptr;
};

}  // namespace bw
