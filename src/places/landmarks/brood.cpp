/*
 * Creates monsters of one kind on a lair, by the goals, traits and items read from a table. Leader
 * and fodder both start out from CreateFodder, are added to the lair and are then fitted out by
 * Equip, which tells them apart by the leader flag.
 */
#include "places/landmarks/brood.h"

#include "characters/character.h"
#include "characters/character_factory.h"
#include "characters/controllers/character_controller_ai.h"
#include "engine/base/dice.h"
#include "engine/storage/data.h"
#include "loot/equipment.h"
#include "loot/loot_factory.h"
#include "world/nodes/node.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kLeaderStrengthPerDifficulty = 15;
constexpr float kItemChance = 0.5F;
constexpr int kLeaderItemRolls = 2;

}  // namespace

// The leader's items default to the ordinary ones, which works because _items is declared, and so
// initialized, before _leaderItems.
Brood::Brood(const Data& table)
    : _type(table.KeyAs<CharacterType>()),
      _items(table.Get<std::vector<EquipmentType>>("Items")),
      _leaderItems(table.Get("LeaderItems", _items)) {
  table.Read("HeadsFor", _headsFor);
  table.Read("SwimmerChance", _swimmerChance);
  table.Read("Traits", _traits);
  table.Read("TraitChance", _traitChance);
}

Character& Brood::SpawnLeader(Node& lair, int strength) const {
  const int difficulty = lair.HostWorldArea()->Difficulty();
  // Difficulty 1 gives rarity 0, and difficulty 2 or more gives 1.
  const int traitRarity = difficulty > 1 ? 1 : 0;
  Character& leader = CharacterFactory::CreateFodder(_type, strength);
  // Must be set before Equip, which picks the item list and the number of rolls by it.
  leader.SetIsLeader(true);
  // A leader created with strength 40 at difficulty 2 ends up with 70.
  leader.SetStrength(leader.Strength() + kLeaderStrengthPerDifficulty * difficulty);
  leader.ControllerAI()->HeadFor(lair.WorldAreaCoords());
  leader.ReceiveLoot(LootFactory::RandomTrait(LootCategory::Combat, traitRarity, traitRarity));
  lair.AddCharacter(leader, /*moveCharacter=*/true, /*initialize=*/true);
  Equip(leader);
  return leader;
}

void Brood::SpawnFodder(Node& lair, int strength) const {
  Character& monster = CharacterFactory::CreateFodder(_type, strength);
  if (_headsFor != NodeType::Empty) {
    const std::vector<Node*> goals = lair.HostWorldArea()->FindNodes(_headsFor);
    // If the area has no node of the wanted type, the monster is given no goal, like a kind that
    // roams.
    if (!goals.empty()) monster.ControllerAI()->HeadFor(Dice::Game().Pick(goals)->WorldAreaCoords());
  }
  if (Dice::Game().Chance(_swimmerChance)) monster.ReceiveLoot(LootFactory::Create(EquipmentType::Swimmer));
  lair.AddCharacter(monster, /*moveCharacter=*/true, /*initialize=*/true);
  Equip(monster);
}

void Brood::Equip(Character& monster) const {
  Dice& dice = Dice::Game();
  // The test for an empty list comes first, so nothing is rolled or picked for a kind without
  // traits.
  if (!_traits.empty() && dice.Chance(_traitChance))
    monster.ReceiveLoot(LootFactory::Create(dice.Pick(_traits)));
  const auto& items = monster.IsLeader() ? _leaderItems : _items;
  // Each roll is separate: a leader gets no item a quarter of the time and two items a quarter of
  // the time, and both can be the same.
  for (int rolls = monster.IsLeader() ? kLeaderItemRolls : 1; rolls > 0; --rolls) {
    if (dice.Chance(kItemChance)) monster.ReceiveLoot(LootFactory::Create(dice.Pick(items)));
  }
}

}  // namespace bw
