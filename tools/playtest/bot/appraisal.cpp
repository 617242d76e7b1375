#include "playtest/bot/appraisal.h"

#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/equipment.h"
#include "loot/loot_host.h"
#include "loot/stat_bonus.h"
#include "places/improvements/town_improvement.h"
#include "places/shops/shop.h"
#include "places/towns/town.h"
#include "playtest/bot/routes.h"
#include "world/nodes/node.h"

namespace bw {
namespace {

constexpr float kWorthOfAYear = 60;
constexpr float kWorthOfAFind = 350;
constexpr float kWorthOfADelivery = 1200;
constexpr float kWorthOfABuilding = 400;

float WorthOfStat(StatBonusType type) {
  switch (type) {
    case StatBonusType::Fame: return 1;
    case StatBonusType::Money: return 0.4F;
    case StatBonusType::Lifespan: return kWorthOfAYear;
    case StatBonusType::None: return 0;
    default: return 50;
  }
}

bool IsQuestItem(const Equipment& item) {
  return item.Type() == EquipmentType::Idol || item.Type() == EquipmentType::Letter;
}

// An item is worth what it betters the one that it would replace.
float GainFrom(const LootPtr& loot) {
  const auto* item = dynamic_cast<Equipment*>(loot.get());
  if (!item || item->IsTrait()) return WorthOf(loot);
  const auto slot = ItemToGiveUp();
  return std::max(
      WorthOf(loot) - (slot ? WorthOf(*slot == 0 ? ThePlayer().Item1() : ThePlayer().Item2()) : 0), 0.F);
}

float WorthOfFight(const Character& enemy) {
  constexpr float kSafeChance = 0.55F;
  const float chance = WinChance(enemy);
  if (enemy.IsPlayer() || enemy.GetCharacterType() == CharacterType::Thunderstorm || chance < kSafeChance)
    return 0;
  const float prize =
      10.F * static_cast<float>(enemy.Strength()) + (enemy.IsBoss() || enemy.IsLeader() ? 600 : 0);
  return std::max(chance * prize - (1 - chance) * static_cast<float>(enemy.Damage()) * kWorthOfAYear, 0.F);
}

float WorthOfAction(Node& node) {
  if (node.Type() == NodeType::Water || node.Type() == NodeType::BorderPath || !node.HasAction()) return 0;
  const bool delivery = node.Type() == NodeType::Town || node.Type() == NodeType::Oracle;
  return delivery ? kWorthOfADelivery : kWorthOfAFind;
}

}  // namespace

float WorthOf(const LootPtr& loot) {
  if (const auto* bonus = dynamic_cast<StatBonus*>(loot.get())) {
    return WorthOfStat(bonus->Type()) * static_cast<float>(bonus->Value());
  }
  if (const auto* item = dynamic_cast<Equipment*>(loot.get())) {
    return IsQuestItem(*item) ? kWorthOfADelivery : std::min(static_cast<float>(item->Price()) * 0.3F, 900.F);
  }
  return loot ? kWorthOfAFind / 2 : 0;
}

float WorthOfVisit(Node& node) {
  float worth = WorthOfAction(node);
  for (const LootHost* host : node.LootHosts()) worth += GainFrom(host->GetLoot());
  for (const Character* character : node.Characters()) worth += WorthOfFight(*character);
  if (const auto* shop = dynamic_cast<Shop*>(&node); shop && BestOffer(*shop)) worth += kWorthOfAFind;
  if (!UsefulBuilds(node).empty()) worth += kWorthOfABuilding;
  return worth;
}

std::optional<int> BestWillingMate(const Town& town) {
  std::optional<int> best;
  for (int i = 0; i < std::ssize(town.Mates()); ++i) {
    const Hero* mate = town.Mates()[i];
    if (!mate || !(town.HasMonument() || ThePlayer().HasLoot(mate->GetMateRequirement(&ThePlayer()))))
      continue;
    if (!best || mate->MateDifficulty() > town.Mates()[*best]->MateDifficulty()) best = i;
  }
  return best;
}

std::optional<int> BestOffer(const Shop& shop) {
  constexpr float kLeastGain = 100;
  std::optional<int> best;
  float bestGain = kLeastGain;
  for (int i = 0; i < std::ssize(shop.Offers()); ++i) {
    const Shop::Offer& offer = shop.Offers()[i];
    if (!offer.item || !ThePlayer().HasLoot(offer.price)) continue;
    // Gold is not inherited, so only what is paid in kind counts against a purchase.
    const bool inKind = dynamic_cast<Equipment*>(offer.price.get()) != nullptr;
    const float gain = inKind ? WorthOf(offer.item) - WorthOf(offer.price) : GainFrom(offer.item);
    if (gain <= bestGain) continue;
    best = i;
    bestGain = gain;
  }
  return best;
}

std::vector<NodeType> UsefulBuilds(const Node& node) {
  if (!node.IsTownImprovement() || !node.GetTownImprovement()) return {};
  std::vector<NodeType> builds = node.GetTownImprovement()->BuildsInto();
  std::erase_if(builds, [](NodeType type) {
    const Blueprint blueprint = Blueprint::Of(type);
    return type == NodeType::BuildLocation || blueprint.IsLocked() || blueprint.price > ThePlayer().Money();
  });
  return builds;
}

std::optional<int> ItemToGiveUp() {
  const Player& hero = ThePlayer();
  if (!hero.Item1() || !hero.Item2()) return std::nullopt;
  return WorthOf(hero.Item1()) < WorthOf(hero.Item2()) ? 0 : 1;
}

}  // namespace bw
