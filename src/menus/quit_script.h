#pragma once

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace bw {

// Ends the program when Escape is pressed in the menu.
class QuitScript : public Component {
 public:
  static void QuitGame() { Engine::Current().Quit(); }

 protected:
  void OnCreate() override { RequestUpdates(); }
  void OnUpdate() override {
    if (Input::Pressed(Key::Escape)) QuitGame();
  }
};

}  // namespace bw
