#pragma once

#include "engine/base/math.h"
#include "engine/routine/routine.h"

namespace bw {

class BuffViewHost;
class Character;
class CombatEvent;
class CombatHud;
struct FighterHud;

// The one exchange of blows that decides a fight: the strength rolls, the winner's damage against the loser's
// armor, and the strike.
class CombatExchange {
 public:
  CombatExchange(CombatEvent& event, CombatHud& hud, Character& enemy);

  // Ends when the scene may close.
  Routine Play();

 private:
  struct Fighter {
    Character& character;
    const FighterHud& hud;
    Vec2 wing;
    // What its big number shows, and the rows that are about to add to it.
    int total = 0;
    BuffViewHost* buffs = nullptr;

    void SetTotal(int value);
  };

  Routine RollStrengths();
  Routine AnnounceWinner(Fighter& winner, Fighter& loser);
  Routine RollDamage(Fighter& winner, Fighter& loser);
  Routine AddBuffs(Fighter& first, Fighter& second, float pauseWithoutRoll);
  Routine Strike(Fighter& winner, Fighter& loser);
  Routine Hit(Fighter& loser, int wound);
  void Retreat(Fighter& fighter);

  CombatEvent& _event;
  CombatHud& _hud;
  Fighter _player;
  Fighter _enemy;
};

}  // namespace bw
