/*
 * Keeps the one shared GameControl, which is created at first use.
 */
#include "core/game_control.h"

namespace bw {

GameControl& GameControl::Instance() {
  static GameControl instance;
  return instance;
}

bool GameControl::IsMobile() { return BRINDLEWICK_MOBILE || Instance().SimulateMobile; }

}  // namespace bw
