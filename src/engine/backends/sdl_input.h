#pragma once

#include <bitset>

#include <SDL_events.h>

#include "engine/input/input.h"
#include "engine/render/viewport.h"

namespace bw {

// Turns SDL's keyboard, mouse and touch events into those of Input.
class SdlInput {
 public:
  // `windowSize` is in the units in which SDL reports the mouse, which on a dense screen are not pixels.
  void Handle(const SDL_Event& event, const Viewport& viewport, Vec2 windowSize);

 private:
  void FeedKey(SDL_Keycode code, bool down);
  void FeedButton(int button, bool down);
  void ReleaseAll();

  std::bitset<kEnumCount<Key>> _heldKeys;
  std::bitset<kEnumCount<MouseButton>> _heldButtons;
};

}  // namespace bw
