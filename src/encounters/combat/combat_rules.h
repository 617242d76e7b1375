#pragma once

#include <optional>

#include "loot/loot_types.h"
#include "world/areas/area_template.h"

// The arithmetic of a fight.
namespace bw {

class Dice;
struct CharacterAbilities;
struct EquipmentTemplate;

// A winner whose total is this far ahead always lands a critical hit, which adds that much damage.
inline constexpr int kCriticalMargin = 50;
inline constexpr int kCriticalDamage = 5;

enum class Prediction { Easy, Caution, Danger };

Prediction Predict(int playerStrength, int enemyStrength);

// The change of fame for running away: zero or less.
int FleeFameChange(int fame, float discount);

// What one piece of equipment adds to one stat, both ends included.
struct BuffRange {
  int min = 0;
  int max = 0;

  bool operator==(const BuffRange&) const = default;
};

// What of a fighter, and of where it stands, its equipment depends on.
struct BuffWearer {
  int strength = 0;
  int damage = 0;
  std::optional<AreaKind> area;
  // A person in a town, or a monster on a lair.
  bool atHome = false;
};

BuffRange BuffOf(const EquipmentTemplate& equipment, StatBonusType stat, const BuffWearer& wearer);

int RollStrength(int strength, Dice& dice);
// A roll for the enemy that stays below the hero's full strength, where any can.
int RollToLose(int playerStrength, int enemyStrength, Dice& dice);
bool RollCritical(int winnerTotal, int loserTotal, float critPercent, Dice& dice);

// The years that a blow takes.
int Wound(int damage, int armor);

struct Defeated {
  int strength = 0;
  bool isBoss = false;
  bool killed = false;
};

int FameReward(const Defeated& loser, const CharacterAbilities& winner);
int StolenMoney(int money, float stealPercent);

}  // namespace bw
