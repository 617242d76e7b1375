#pragma once

#include <array>
#include <deque>

#include "engine/ui/input_field.h"
#include "ui_kit/dialog.h"
#include "ui_kit/icon_skin.h"

namespace bw {

// A message, with finished texts. Its callbacks run once, after the box has closed; they may show the next
// message. They outlive the caller, so they hold a Ref to anything that may be destroyed meanwhile.
struct MessageBoxInfo {
  std::string title;
  std::string message;
  const Sprite* icon = nullptr;
  // Sits where a passive message does, and leaves the middle of the screen in view.
  bool low = false;
  // Up to three. With none the message gets a "Continue" button.
  std::vector<std::string> buttonText;
  std::function<void()> closedCallback;
  std::function<void(int)> optionSelectedCallback;
  // Shows a field for a name, filled with this one; see MessageBox::EnteredName.
  std::optional<std::string> suggestedName;
};

// The one dialog of a scene, with its queue. A blocking message covers the screen until a button is clicked;
// a passive one sits low, has no buttons, lets the game go on and gives way to the next message.
class MessageBox : public Dialog {
 public:
  static constexpr int kMaxNameLength = 24;

  static void Show(MessageBoxInfo info);
  static void ShowPassive(std::string title, std::string message, const Sprite* icon = nullptr);
  // Does not put up the next message: the next Show or click does.
  static void Close();

  static bool IsOpenAndBlocking();
  static bool IsOpenAndPassive();
  // What the name field holds, or held when its message closed.
  static const std::string& EnteredName();

  // Raised by every Close.
  static inline Event<> Closed;
  // Raised last of all for a click, with the button's index, once the next message, if there is one, is up.
  static inline Event<int> OptionSelected;

  // The message on screen, or the last one that was.
  static const MessageBoxInfo& Current() { return _instance->_currentInfo; }

 protected:
  void OnCreate() override;

 private:
  void Enqueue(MessageBoxInfo info);
  void ShowTopMessageBox();
  void SetLook(bool blocking);
  void OnButtonClicked(int index);

  static inline Ref<MessageBox> _instance;

  std::deque<MessageBoxInfo> _pendingMessages;
  MessageBoxInfo _currentInfo;
  Widget* _clickBlocker = nullptr;
  Text* _titleText = nullptr;
  Text* _messageText = nullptr;
  Image* _iconImage = nullptr;
  InputField* _inputField = nullptr;
  Widget* _buttonRow = nullptr;
  std::array<Button*, 3> _buttons{};
};

}  // namespace bw
