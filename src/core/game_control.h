#pragma once

#include "core/holiday.h"

namespace bw {

// The scenes, in the order in which they are registered.
inline constexpr int kMenuScene = 0;
inline constexpr int kGameScene = 1;

// What the menu and the game hand to one another. It outlives both scenes and is never saved.
struct GameControl {
  bool Tutorial = false;
  int SaveSlotIndex = 0;
  // Set by the game when it returns to the menu, and cleared by the menu when it has shown it.
  bool MenuGameOver = false;
  bool GameLoadFailed = false;

  // For development.
  Holiday HolidayOverride = Holiday::None;
  bool SimulateMobile = false;

  static GameControl& Instance();
  // Whether this is a build for phones and tablets, or pretends to be one.
  static bool IsMobile();
};

}  // namespace bw
