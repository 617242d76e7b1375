#include "engine/input/input.h"

#include <array>
#include <deque>
#include <functional>
#include <vector>

namespace bw {
namespace {

struct Switch {
  bool held = false;
  bool pressed = false;
  bool released = false;
  bool typed = false;

  // False when it has already changed in this frame, and the report has to wait for the next.
  bool Set(bool down) {
    if (pressed || released) return false;
    pressed = down && !held;
    released = !down && held;
    typed = held = down;
    return true;
  }
};

struct State {
  std::array<Switch, kEnumCount<Key>> keys;
  std::array<Switch, kEnumCount<MouseButton>> buttons;
  // Far outside the canvas until the mouse has moved, so that nothing starts hovered.
  Vec2 mouse{-1e4F};
  float wheel = 0;
  std::string text;
  std::vector<Touch> touches;
  // What has been reported, in order. Each applies itself, or returns false to wait a frame.
  std::deque<std::function<bool()>> reports;
};

State& TheState() {
  static State state;
  return state;
}

void Report(std::function<bool()> apply) { TheState().reports.push_back(std::move(apply)); }
Switch& SwitchOf(Key key) { return TheState().keys[ToInt(key)]; }
Switch& SwitchOf(MouseButton button) { return TheState().buttons[ToInt(button)]; }

bool ApplyTouch(int id, Vec2 position, bool down) {
  auto& touches = TheState().touches;
  const auto touch = std::ranges::find(touches, id, &Touch::id);
  if (touch == touches.end()) {
    if (down) touches.push_back({id, position, TouchPhase::Began});
    return true;
  }
  if (touch->phase != TouchPhase::Held) return false;
  *touch = {id, position, down ? TouchPhase::Held : TouchPhase::Ended};
  return true;
}

}  // namespace

bool Input::Pressed(Key key) { return SwitchOf(key).pressed; }
bool Input::Held(Key key) { return SwitchOf(key).held; }
bool Input::Typed(Key key) { return SwitchOf(key).typed; }
void Input::Consume(Key key) { SwitchOf(key).pressed = SwitchOf(key).typed = false; }
const std::string& Input::TypedText() { return TheState().text; }

bool Input::AnyKeyOrText() {
  return !TypedText().empty() || std::ranges::any_of(TheState().keys, &Switch::typed);
}

bool Input::Pressed(MouseButton button) { return SwitchOf(button).pressed; }
bool Input::Held(MouseButton button) { return SwitchOf(button).held; }
bool Input::Released(MouseButton button) { return SwitchOf(button).released; }
Vec2 Input::MousePosition() { return TheState().mouse; }
float Input::Wheel() { return TheState().wheel; }
std::span<const Touch> Input::Touches() { return TheState().touches; }

void Input::FeedKey(Key key, bool down) {
  Report([=] {
    // Within a frame a field deletes before it inserts, so a deletion after typing has to wait.
    if (key == Key::Backspace && !TypedText().empty()) return false;
    return SwitchOf(key).Set(down);
  });
}

void Input::FeedText(std::string_view utf8) {
  Report([text = std::string(utf8)] {
    TheState().text += text;
    return true;
  });
}

void Input::FeedMouseMove(Vec2 position) {
  Report([=] {
    // A press or a release counts where it happened.
    const auto changed = [](const Switch& button) { return button.pressed || button.released; };
    if (std::ranges::any_of(TheState().buttons, changed)) return false;
    TheState().mouse = position;
    return true;
  });
}

void Input::FeedMouseButton(MouseButton button, bool down) {
  Report([=] { return SwitchOf(button).Set(down); });
}

void Input::FeedWheel(float notches) {
  Report([=] {
    TheState().wheel += notches;
    return true;
  });
}

void Input::FeedTouch(int id, Vec2 position, bool down) {
  Report([=] { return ApplyTouch(id, position, down); });
}

void Input::Reset() { TheState() = {}; }

void Input::BeginFrame() {
  State& state = TheState();
  for (Switch& key : state.keys) key = {.held = key.held};
  for (Switch& button : state.buttons) button = {.held = button.held};
  state.wheel = 0;
  state.text.clear();
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : state.touches) touch.phase = TouchPhase::Held;

  while (!state.reports.empty() && state.reports.front()()) state.reports.pop_front();
}

}  // namespace bw
