#pragma once

#include "engine/routine/routine.h"

namespace bw {

class Hero;
class Letterbox;
class Town;
class TownHud;
class TownSquare;

// The more famous the hero, the grander the tune.
const char* WeddingStinger(int fame);

// From a mate's yes to the black screen: the last fame of the hero's life, and its summing-up.
class Wedding {
 public:
  Wedding(Letterbox& stage, TownSquare& square, TownHud& hud) : _stage(stage), _square(square), _hud(hud) {}

  Routine Celebrate(const Town& town, Hero& mate);

 private:
  Routine GoIndoors(Hero& mate);
  Routine AskForRating();

  Letterbox& _stage;
  TownSquare& _square;
  TownHud& _hud;
  bool _askedForRating = false;
};

}  // namespace bw
