#pragma once

#include "encounters/combat/combat_rules.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace bw {

class BuffViewHost;
class Character;
class NamePlate;
class Readout;

// What the screen tells about one fighter: its stats above, its big number and its bonuses over its head, and
// its life below.
struct FighterHud {
  void Show(Character& fighter) const;

  Widget* stats = nullptr;
  Readout* actionCallout = nullptr;
  BuffViewHost* strengthBuffs = nullptr;
  BuffViewHost* damageBuffs = nullptr;
  BuffViewHost* armorBuffs = nullptr;
  NamePlate* plate = nullptr;
};

// The interface of a fight: the hero's side on the left, the enemy's on the right, and between them the
// prediction, the banner and the attack button.
class CombatHud {
 public:
  CombatHud(Widget& topRow, Widget& stage, Widget& bottomRow);

  const FighterHud& PlayerSide() const { return _player; }
  const FighterHud& EnemySide() const { return _enemy; }
  Button& AttackButton() const { return *_attackButton; }

  // Sets everything up for the choice between attack and flight.
  void Show(Character& player, Character& enemy);
  void HideChoice();

  void AnnounceDraw();
  void ShowBanner(bool playerWon, bool critical);
  void FadeBanner();
  void HideBanner();

 private:
  void ShowPrediction(std::string term, Color color);

  FighterHud _player;
  FighterHud _enemy;
  Button* _attackButton = nullptr;
  Widget* _predictionPanel = nullptr;
  Text* _predictionText = nullptr;
  Text* _resultsText = nullptr;
};

}  // namespace bw
