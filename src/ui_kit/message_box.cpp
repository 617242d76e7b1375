/*
 * Queues messages and shows them one at a time in a single dialog that is built once and refilled
 * for each message. A request goes to the back of the queue, closes a passive message that is up,
 * and is shown once the box is hidden and its turn has come. A click closes the box, runs the
 * callbacks and then brings up the next message. An empty button list is what marks a message as
 * passive, and the static functions reach the box through _instance, which OnCreate sets.
 */
#include "ui_kit/message_box.h"

#include "core/audio/sound_effects_controller.h"
#include "engine/text/localization.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

// A low message speaks of what is behind it, so it dims that less.
constexpr float kLowShade = 0.4F;
constexpr float kWidth = 640;

}  // namespace

void MessageBox::Show(MessageBoxInfo info) {
  // An empty list would make the message passive, so a default button keeps it blocking.
  if (info.buttonText.empty()) info.buttonText = {Localize("Continue")};
  _instance->Enqueue(std::move(info));
}

void MessageBox::ShowPassive(std::string title, std::string message, const Sprite* icon) {
  _instance->Enqueue({.title = std::move(title), .message = std::move(message), .icon = icon});
}

void MessageBox::Close() {
  // Taken out first: whoever hears of the closing may put up a message with callbacks of its own.
  const auto closedCallback = std::exchange(_instance->_currentInfo.closedCallback, nullptr);
  _instance->SetVisible(false);
  Closed.Raise();
  if (closedCallback) closedCallback();
}

bool MessageBox::IsOpenAndBlocking() {
  // _instance is tested first because Current() dereferences it.
  return _instance && _instance->Visible() && !Current().buttonText.empty();
}

bool MessageBox::IsOpenAndPassive() {
  return _instance && _instance->Visible() && Current().buttonText.empty();
}

const std::string& MessageBox::EnteredName() { return _instance->_inputField->GetText(); }

void MessageBox::OnCreate() {
  _instance = this;
  _clickBlocker = &kit::ClickBlocker(*this);
  Image& window = AddWindow(At(Anchor::Center, {kWidth, kFit}));
  _titleText = &kit::Ribbon(window, "", At(Anchor::Top, {kWidth - 100, 0}, {0, 22}));

  Widget& body = kit::Row(window, Sized(kFill, kFit), 18);
  _iconImage = &body.Add<Image>("Icon");
  _messageText = &kit::Label(body, "", kit::Body());

  _inputField = &window.Add<InputField>("Name", Sprites::Get("ui/field"), kit::Body(26), kMaxNameLength,
                                        Sized(420, 56));
  // Submitting the name counts as a click on the first button.
  _inputField->Submitted.Subscribe(this, [this] { OnButtonClicked(0); });

  _buttonRow = &kit::Row(window, Sized(kFill, kFit), 14);
  for (int i = 0; i < std::ssize(_buttons); ++i) {
    _buttons[i] = &kit::PlainButton(*_buttonRow, "");
    _buttons[i]->Object().SetName("Option " + std::to_string(i));
    _buttons[i]->Clicked.Subscribe(this, [this, i] { OnButtonClicked(i); });
  }

  SetVisible(false);
}

void MessageBox::Enqueue(MessageBoxInfo info) {
  _pendingMessages.push_back(std::move(info));
  // The callbacks run by Close may show a message themselves; ShowTopMessageBox then finds the box
  // visible and returns.
  if (IsOpenAndPassive()) Close();
  ShowTopMessageBox();
}

void MessageBox::ShowTopMessageBox() {
  if (Visible() || _pendingMessages.empty()) return;
  // A passive message gives way to the next one, also when both have had to wait.
  while (_pendingMessages.size() > 1 && _pendingMessages.front().buttonText.empty())
    _pendingMessages.pop_front();
  _currentInfo = std::move(_pendingMessages.front());
  _pendingMessages.pop_front();
  const MessageBoxInfo& info = _currentInfo;

  SetVisible(true);
  SoundEffectsController::Play(SoundType::OpenWindow);
  _titleText->SetText(info.title);
  _messageText->SetText(info.message);
  _iconImage->SetSprite(info.icon ? info.icon : IconSkin::GetIcon(IconType::MessageBasic));
  SetLook(!info.buttonText.empty());

  for (std::size_t i = 0; i < _buttons.size(); ++i) {
    const bool shown = i < info.buttonText.size() && !info.buttonText[i].empty();
    _buttons[i]->SetVisible(shown);
    if (!shown) continue;
    // Among several choices, none is recommended.
    const bool alone = std::ranges::count(info.buttonText, "") + 1 == std::ssize(info.buttonText);
    // With {"", "OK"} one text is empty and 1 + 1 equals the size 2, so OK is alone: green, 240
    // wide, and still reporting index 1. With {"Yes", "No"} 0 + 1 is not 2, and both are wooden.
    _buttons[i]->Face().SetSprite(Sprites::Get(alone ? "ui/button_green" : "ui/button_wood"));
    _buttons[i]->SetFrame(Sized(alone ? 240 : kFill, kit::kButtonSize.y));
    kit::LabelOf(*_buttons[i]).SetText(info.buttonText[i]);
    _buttons[i]->Focus();
  }
  _inputField->SetVisible(info.suggestedName.has_value());
  if (info.suggestedName) {
    _inputField->SetText(*info.suggestedName);
    // Comes after the Focus calls of the buttons, so that the field has the last word.
    _inputField->Focus();
  }

  PopUp();
}

void MessageBox::SetLook(bool blocking) {
  _clickBlocker->SetVisible(blocking);
  _clickBlocker->Object().SetTint(kWhite.WithAlpha(_currentInfo.low ? kLowShade : 1));
  _buttonRow->SetVisible(blocking);
  Window().SetBlocksPointer(blocking);
  Window().SetFrame(blocking && !_currentInfo.low ? At(Anchor::Center, {kWidth, kFit})
                                                  : At(Anchor::BottomLeft, {kWidth, kFit}, {160, 6}));
  Window().SetFlow(blocking ? InColumn(18, {36, 52, 36, 30}) : InColumn(0, {28, 36, 28, 20}));
  _iconImage->SetFrame(blocking ? Sized(112, 112) : Sized(64, 64));
  _messageText->SetStyle(kit::Body(blocking ? 22 : 19));
}

void MessageBox::OnButtonClicked(int index) {
  SoundEffectsController::Play(SoundType::ButtonClick);
  // Taken before Close, whose listeners may show a message that replaces _currentInfo. A message
  // shown by the callback itself joins the queue behind those already waiting.
  const auto optionCallback = std::exchange(_currentInfo.optionSelectedCallback, nullptr);
  Close();
  if (optionCallback) optionCallback(index);
  ShowTopMessageBox();
  OptionSelected.Raise(index);
}

}  // namespace bw
