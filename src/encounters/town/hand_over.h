#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/routine/routine.h"

namespace bw {

class Hero;
class Letterbox;
class MatingGame;
class Town;
class TownSquare;

// "2nd", "11th", "23rd", in the current language.
std::string GenerationWord(int generation);
// The fame with which a generation starts: some for every fifth, none for the others.
int LegacyBonus(int generation);

// Turns the hero into its own child. The parents, a retired copy of the hero and the mate, exist only in the
// town visit.
class HandOver {
 public:
  HandOver(Letterbox& stage, TownSquare& square) : _stage(stage), _square(square) {}

  // The steps, in order. The second and third happen behind a black screen.
  void Betroth(Hero& mate);
  void Retire(Town& town);
  void OpenMatingGame(MatingGame& board, const Town& town);
  Routine GrowUp();
  Routine SetOut();

  void DestroyParents();

 private:
  void ShowParent(Hero* parent, int stand);
  Routine GiveGoldenAndChosenBonuses();
  Routine MarkGeneration();

  Letterbox& _stage;
  TownSquare& _square;
  Ref<Hero> _retiredPlayer;
  Ref<Hero> _chosenMate;
};

}  // namespace bw
