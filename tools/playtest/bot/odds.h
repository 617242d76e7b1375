#pragma once

namespace bw {

class Character;

// How a fight with one enemy is likely to go for the hero, both fighters' equipment included.
struct Odds {
  explicit Odds(const Character& enemy);

  float YearsAtStake() const { return (1 - chance) * usualWound; }

  // Of winning the roll.
  float chance = 0;
  // The years that a lost roll costs.
  float usualWound = 0;
  float worstWound = 0;
  // The fame for a won roll, with its share of what killing the enemy would bring.
  float prize = 0;
};

}  // namespace bw
