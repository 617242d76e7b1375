/*
 * Puts a number on pairs of items in hand, so that taking up or parting with an item becomes a
 * comparison between two pairs. A pair's worth joins what the items open up around the hero with
 * what they add in a fight. It is read from the hero's live area, node and hands, so a result may
 * no longer hold after a step or a swap.
 */
#include "playtest/bot/hands.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/equipment.h"
#include "places/clearable/node_cleared_handler.h"
#include "places/towns/town.h"
#include "places/water/water.h"
#include "playtest/bot/builder.h"
#include "quests/quest.h"
#include "world/world.h"
#include "world/world_area.h"

namespace bw {
namespace {

// Of the lesser of two weapons, so that a hand is soon free for an errand.
constexpr float kSecondWeaponShare = 0.25F;
constexpr float kWorthOfATrinket = 60;
constexpr float kWorthOfATool = 800;
constexpr float kWorthOfALifeline = 10000;

bool AreaHasWorkAt(NodeType type) {
  return std::ranges::any_of(ThePlayer().HostWorldArea()->FindNodes(type), [](const Node* node) {
    return !node->ClearedHandler() || !node->ClearedHandler()->Cleared();
  });
}

// What it opens up where the hero is now.
float WorthAsTool(const Equipment& item) {
  const AreaKind area = ThePlayer().HostWorldArea()->Kind();
  // The oracle is far away.
  if (item.Type() == EquipmentType::Letter) return kWorthOfATool * (area == AreaKind::Volcano ? 4 : 0.9F);
  if (item.Type() == EquipmentType::Idol) {
    // The town with the most museums beside it sets the worth: none gives 800, two give 800 * (1 +
    // 2 / 2) = 1600.
    const int museums =
        MuseumsBeside(std::ranges::max(ThePlayer().HostWorldArea()->Towns(), {}, MuseumsBeside));
    return kWorthOfATool * (1 + static_cast<float>(museums) / 2);
  }
  if (item.Template().walkOnWater) {
    const Node& here = *ThePlayer().HostNode();
    const auto isWater = [](const Node* node) { return dynamic_cast<const Water*>(node) != nullptr; };
    const bool mayBeCutOff =
        isWater(&here) || std::ranges::any_of(here.HostWorldArea()->GetNeighbors(here), isWater);
    // Compared by address, so another item of the same type that is merely on offer doesn't count
    // as held. Off an island, just the item in hand can be a lifeline, and then only on or beside
    // water.
    const bool inHand = ThePlayer().GetEquipment(item.Type()).get() == &item;
    const bool afloat = area == AreaKind::Island || (inHand && mayBeCutOff);
    return afloat ? kWorthOfALifeline : kWorthOfATool / 2;
  }
  const auto& world = static_cast<const World&>(GameManager::Instance().GetWorld());
  const bool useful =
      (item.IsKey() && (AreaHasWorkAt(NodeType::LockedChest) || AreaHasWorkAt(NodeType::LockedTomb))) ||
      (item.Type() == EquipmentType::Pickaxe && area == AreaKind::Desert) ||
      (item.Type() == EquipmentType::Ticket && !world.ConnectStationsQuest()->Complete());
  return useful ? kWorthOfATool : kWorthOfATrinket;
}

float WorthOfPair(const Equipment* first, const Equipment* second) {
  const auto asTool = [](const Equipment* item) { return item ? WorthAsTool(*item) : 0; };
  const auto inCombat = [](const Equipment* item) { return item ? WorthInCombat(*item) : 0; };
  // A second item of the same type, or a second one for walking on water, opens up nothing more,
  // so its worth as a tool is dropped while its worth in combat still counts. Idols are exempt and
  // add up.
  const bool spare =
      first && second && first->Type() != EquipmentType::Idol &&
      (first->Type() == second->Type() || (first->Template().walkOnWater && second->Template().walkOnWater));
  // With combat worths of 400 and 200 the fighting part is 400 + 0.25 * 200 = 450, whichever hand
  // holds which.
  return asTool(first) + (spare ? 0 : asTool(second)) + std::max(inCombat(first), inCombat(second)) +
         kSecondWeaponShare * std::min(inCombat(first), inCombat(second));
}

float WorthInHand() { return WorthOfPair(ThePlayer().Item1().get(), ThePlayer().Item2().get()); }

}  // namespace

Swap BestSwap(const Equipment& item) {
  const Equipment* first = ThePlayer().Item1().get();
  const Equipment* second = ThePlayer().Item2().get();
  if (!first || !second) return {WorthOfPair(first ? first : second, &item) - WorthInHand(), std::nullopt};
  const float withoutFirst = WorthOfPair(&item, second);
  const float withoutSecond = WorthOfPair(first, &item);
  // Hand 0 is Item1 and hand 1 is Item2; a tie empties hand 1. The gain is negative when either
  // swap would leave the hero worse off.
  return {std::max(withoutFirst, withoutSecond) - WorthInHand(), withoutFirst > withoutSecond ? 0 : 1};
}

// The item has to be in one of the hands: for any other, Item1 is kept and the result is the loss
// of Item2.
float LossWithout(const Equipment& item) {
  const Player& hero = ThePlayer();
  return WorthInHand() -
         WorthOfPair((hero.Item1().get() == &item ? hero.Item2() : hero.Item1()).get(), nullptr);
}

float WorthInCombat(const Equipment& piece) {
  // For each point of the two ends of a range.
  constexpr int kStrength = 45;
  constexpr int kDamage = 25;
  constexpr int kArmor = 130;
  const EquipmentTemplate& stats = piece.Template();
  return static_cast<float>(kStrength * (stats.minStrength + stats.maxStrength) +
                            kDamage * (stats.minDamage + stats.maxDamage) +
                            kArmor * (stats.minArmor + stats.maxArmor));
}

}  // namespace bw
