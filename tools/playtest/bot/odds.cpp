/*
 * Estimates a fight from both fighters' own stats plus the buffs of their equipment at the enemy's
 * node. Ranged buffs enter the likely figures by their midpoint, and the worst wound by the ends
 * that are worst for the hero. The fields are filled once, at construction, and don't follow later
 * changes to either fighter.
 */
#include "playtest/bot/odds.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/combat/combat_rules.h"
#include "loot/equipment.h"
#include "world/nodes/node.h"
#include "world/world_area.h"

namespace bw {
namespace {

// What their quests pay, and the peace that follows.
constexpr float kWorthOfABoss = 12000;
constexpr float kWorthOfALeader = 1400;

BuffRange Buffs(const Character& fighter, StatBonusType stat, const Node& place) {
  const BuffWearer wearer{fighter.Strength(), fighter.Damage(), place.HostWorldArea()->Kind(),
                          place.Type() == (fighter.IsFodder() ? NodeType::Lair : NodeType::Town)};
  BuffRange sum;
  for (const EquipmentPtr& piece : fighter.GetEquipment()) {
    const BuffRange buff = piece ? BuffOf(piece->Template(), stat, wearer) : BuffRange{};
    sum = {sum.min + buff.min, sum.max + buff.max};
  }
  return sum;
}

float Middle(BuffRange range) { return static_cast<float>(range.min + range.max) / 2; }

// That a roll of 0 to `mine`, with `lead` added, beats a roll of 0 to `theirs`.
float ChanceToOutroll(int mine, int lead, int theirs) {
  int wins = 0;
  // A total of n beats the n rolls below it, and ties lose. For mine 3, lead 1 and theirs 4 the
  // wins are 1 + 2 + 3 + 4 = 10 out of 4 * 5 pairs, so the chance is 0.5.
  for (int roll = 0; roll <= mine; ++roll) wins += std::clamp(roll + lead, 0, theirs + 1);
  return static_cast<float>(wins) / static_cast<float>((mine + 1) * (theirs + 1));
}

}  // namespace

Odds::Odds(const Character& enemy) {
  const Player& hero = ThePlayer();
  if (enemy.GetCharacterType() == CharacterType::Thunderstorm) {
    usualWound = worstWound =
        hero.Abilities().BlocksEnvironmentalDamage ? 0 : static_cast<float>(enemy.Damage());
    // Chance and prize keep their 0, so YearsAtStake gives the full wound.
    return;
  }
  const auto buffs = [&](const Character& fighter, StatBonusType stat) {
    return Buffs(fighter, stat, *enemy.HostNode());
  };
  const float lead =
      Middle(buffs(hero, StatBonusType::Strength)) - Middle(buffs(enemy, StatBonusType::Strength));
  chance = ChanceToOutroll(std::max(hero.Strength(), 0), RoundToInt(lead), std::max(enemy.Strength(), 0));

  const BuffRange blow = buffs(enemy, StatBonusType::Damage);
  const BuffRange armor = buffs(hero, StatBonusType::Armor);
  const int drain = enemy.Abilities().LifeStealValue;
  // The drain is added after armor, which therefore doesn't lessen it.
  usualWound = static_cast<float>(
      Wound(enemy.Damage() + RoundToInt(Middle(blow)), hero.Armor() + RoundToInt(Middle(armor))) + drain);
  worstWound = static_cast<float>(Wound(enemy.Damage() + blow.max, hero.Armor() + armor.min) + drain);

  const float damage = static_cast<float>(hero.Damage()) + Middle(buffs(hero, StatBonusType::Damage));
  // Damage 3 against 12 remaining years gives a share of 0.25, and so 3000 of a boss's 12000.
  // Damage beyond the remaining life adds nothing.
  const float share = std::min(damage / static_cast<float>(std::max(enemy.Life().RemainingLife(), 1)), 1.F);
  const float bounty = enemy.IsBoss() ? kWorthOfABoss : enemy.IsLeader() ? kWorthOfALeader : 0;
  prize =
      static_cast<float>(FameReward({enemy.Strength(), enemy.IsBoss()}, hero.Abilities())) + share * bounty;
}

}  // namespace bw
