#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace bw {

// Left and right modifiers are one key, and so are Return and the keypad's Enter.
BW_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit1, Digit2,
        Digit3, Digit4, Digit5, Digit6, Left, Up, Right, Down, Space, Enter, Escape, Tab, Backspace,
        BackQuote, Control, Alt, Shift)
BW_ENUM(MouseButton, Left, Right)

enum class TouchPhase { Began, Held, Ended };

struct Touch {
  int id = 0;
  Vec2 position{0};
  TouchPhase phase = TouchPhase::Began;
};

// The keys and pointers as they stand in this frame. Positions are on the canvas (see kCanvasRect).
// Touches never count as the mouse.
class Input {
 public:
  // Whether it went down in this frame, and whether it is down.
  static bool Pressed(Key key);
  static bool Held(Key key);
  // Like Pressed, but also in each frame in which the keyboard repeats a held key.
  static bool Typed(Key key);
  // Hides this frame's press from whoever asks later, so that one press does one thing.
  static void Consume(Key key);
  static const std::string& TypedText();
  static bool AnyKeyOrText();

  static bool Pressed(MouseButton button);
  static bool Held(MouseButton button);
  static bool Released(MouseButton button);
  static Vec2 MousePosition();
  // Notches turned away from the player in this frame.
  static float Wheel();

  // A touch is listed from the frame in which it begins to the one in which it ends.
  static std::span<const Touch> Touches();

  // What a window, a test or the playtest tool reports. It takes effect in the next frame; a press and a
  // release of the same thing never share a frame, so the quickest click is still seen held.
  static void FeedKey(Key key, bool down);
  static void FeedText(std::string_view utf8);
  static void FeedMouseMove(Vec2 position);
  static void FeedMouseButton(MouseButton button, bool down);
  static void FeedWheel(float notches);
  static void FeedTouch(int id, Vec2 position, bool down);

  // For the engine.
  static void Reset();
  static void BeginFrame();
};

}  // namespace bw
