/*
 * Feeds SDL events to Input, turning window positions into canvas positions on the way. Keys and
 * the two mouse buttons first pass the sets of what is held, which filter out releases without a
 * press. Text, movement, wheel and touch go on without a filter. When the window loses the focus,
 * all that is held is released through the same sets.
 */
#include "engine/backends/sdl_input.h"

namespace bw {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
  // Letters and digits have consecutive codes in SDL, so this needs Key to list A to Z and Digit1
  // to Digit6 in unbroken order. SDLK_c is SDLK_a + 2 and becomes Key::A + 2.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(ToInt(Key::A) + code - SDLK_a);
  if (code >= SDLK_1 && code <= SDLK_6) return static_cast<Key>(ToInt(Key::Digit1) + code - SDLK_1);
  switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_UP: return Key::Up;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_BACKQUOTE: return Key::BackQuote;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT: return Key::Alt;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    default: return std::nullopt;
  }
}

}  // namespace

void SdlInput::Handle(const SDL_Event& event, const Viewport& viewport, Vec2 windowSize) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: FeedKey(event.key.keysym.sym, event.type == SDL_KEYDOWN); break;
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    case SDL_MOUSEMOTION:
      Input::FeedMouseMove(viewport.WindowToCanvas(Vec2(event.motion.x, event.motion.y) / windowSize));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The pointer moves first, so that the press counts at the place of the click even if no
      // motion event came before it.
      Input::FeedMouseMove(viewport.WindowToCanvas(Vec2(event.button.x, event.button.y) / windowSize));
      FeedButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;  // a touchpad
      Input::FeedTouch(static_cast<int>(event.tfinger.fingerId),
                       viewport.WindowToCanvas({event.tfinger.x, event.tfinger.y}),
                       event.type != SDL_FINGERUP);
      break;
    case SDL_WINDOWEVENT:
      // Whatever is let go in another window is never reported to this one.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      break;
    default: break;
  }
}

void SdlInput::FeedKey(SDL_Keycode code, bool down) {
  const std::optional<Key> key = KeyOf(code);
  // A key that repeats while held is passed on as another press. A release needs a recorded press,
  // so the late key-up after ReleaseAll goes no further.
  if (!key || (!down && !_heldKeys[ToInt(*key)])) return;
  _heldKeys[ToInt(*key)] = down;
  Input::FeedKey(*key, down);
}

void SdlInput::FeedButton(int button, bool down) {
  if (button != SDL_BUTTON_LEFT && button != SDL_BUTTON_RIGHT) return;
  const MouseButton which = button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
  // Unlike a key, a button already in the wanted state is dropped both ways, which lets ReleaseAll
  // release both without asking.
  if (_heldButtons[ToInt(which)] == down) return;
  _heldButtons[ToInt(which)] = down;
  Input::FeedMouseButton(which, down);
}

void SdlInput::ReleaseAll() {
  for (const Key key : kEnumValues<Key>) {
    if (_heldKeys[ToInt(key)]) Input::FeedKey(key, false);
  }
  _heldKeys.reset();
  FeedButton(SDL_BUTTON_LEFT, false);
  FeedButton(SDL_BUTTON_RIGHT, false);
}

}  // namespace bw
