#include "playtest/bot/appraisal.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/combat/combat_rules.h"
#include "loot/equipment.h"
#include "loot/loot_host.h"
#include "loot/stat_bonus.h"
#include "places/clearable/node_cleared_handler.h"
#include "places/improvements/town_improvement.h"
#include "places/shops/shop.h"
#include "places/towns/town.h"
#include "playtest/bot/builder.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/odds.h"
#include "quests/quest.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr float kWorthOfAYear = 100;
constexpr float kWorthOfAFind = 250;
constexpr float kWorthOfABuilding = 900;
constexpr float kWorthOfAnOffering = 6000;
// With this much gold to spare the hero upgrades whatever can be upgraded.
constexpr int kRiches = 4000;
// From here on gold is better left to the heir.
constexpr float kYearsOfSaving = 18;
// The cauldron's strength needs years in which to pay for itself.
constexpr float kYearsOfBrewing = 38;

// The node's part in a quest for clearing all of its kind.
float ShareOfQuest(const Node& node) {
  const QuestPtr& quest = node.GetQuest();
  if (!quest || quest->Complete()) return 0;
  const auto open =
      std::ranges::count_if(node.HostWorldArea()->FindNodes(node.Type()), [&](const Node* other) {
        return other->GetQuest() == quest && other->ClearedHandler() && !other->ClearedHandler()->Cleared();
      });
  return static_cast<float>(quest->FameReward()) / std::max(static_cast<float>(open), 1.F);
}

// Of the idols or the letters in hand.
float RewardFor(EquipmentType type) {
  int reward = 0;
  for (const EquipmentPtr& item : ThePlayer().GetEquipment()) {
    if (item && item->Type() == type && item->GetQuest()) reward += item->GetQuest()->FameReward();
  }
  return static_cast<float>(reward);
}

// The hero takes idols to the town of the area that pays best for them.
bool IsTreasury(const Node* town) {
  return MuseumsBeside(town) ==
         MuseumsBeside(std::ranges::max(town->HostWorldArea()->Towns(), {}, MuseumsBeside));
}

bool IsBesideTheTreasury(const Node& plot) {
  return std::ranges::any_of(Town::Beside(plot),
                             [](const Town* town) { return MuseumsBeside(town) > 0 && IsTreasury(town); });
}

}  // namespace

float Appraisal::WorthOfVisit(Node& node) const {
  float worth = WorthOfAction(node);
  // What an item is good for depends on the area, so only those of this one can be judged.
  const bool abroad = node.HostWorldArea() != ThePlayer().HostWorldArea();
  for (const LootHost* host : node.LootHosts()) {
    const auto* item = dynamic_cast<Equipment*>(host->GetLoot().get());
    if (!abroad || !item || item->Type() == EquipmentType::Idol) worth += WorthOf(host->GetLoot());
  }
  if (const auto* shop = node.Enterable() && !abroad ? dynamic_cast<Shop*>(&node) : nullptr) {
    if (const auto offer = BestOffer(*shop)) worth += WorthOf(shop->Offers()[*offer].item);
  }
  if (const auto build = BuildAt(node)) {
    const bool urgent = _builder.Claims(node) || IsBesideTheTreasury(node);
    worth += urgent ? kWorthOfABuilding : static_cast<float>(Blueprint::Of(*build).price) / 4;
  }
  if (ShouldInvestAt(node)) worth += 2 * kWorthOfAFind;
  return worth;
}

float Appraisal::WorthOfFightsAt(const Node& node) const {
  float worth = 0;
  for (const Character* enemy : node.Characters()) {
    if (enemy->IsPlayer()) continue;
    const Odds odds(*enemy);
    if (odds.worstWound > _means.spareYears) return 0;
    worth += odds.chance * odds.prize - (odds.YearsAtStake() + 1 - odds.chance) * kWorthOfAYear;
  }
  return std::max(worth, 0.F);
}

// Losing throws the hero back no farther than fleeing does.
bool Appraisal::ShouldAttack(const Character& enemy) const {
  // With no more than these left, waiting is as deadly as any enemy.
  constexpr float kLastYears = 3;
  const Odds odds(enemy);
  const auto yearsLeft = static_cast<float>(ThePlayer().Life().RemainingLife());
  if (yearsLeft - odds.worstWound <= _means.wayHome / 2 + kLastYears)
    return odds.chance > 0.9F || (yearsLeft <= kLastYears && enemy.HostNode()->Type() == NodeType::Town);
  // Late in life only the years count, and an enemy who is not beaten bars the way again and again.
  constexpr float kYearsBarred = 6;
  if (_means.spareYears < 0) return odds.YearsAtStake() < kYearsBarred * odds.chance;
  const int shame = -FleeFameChange(ThePlayer().Fame(), ThePlayer().Abilities().CombatRunFameDiscount);
  return odds.chance * (odds.prize + 2 * kWorthOfAYear) + static_cast<float>(shame) >
         odds.YearsAtStake() * kWorthOfAYear;
}

std::optional<int> Appraisal::BestOffer(const Shop& shop) const {
  // What is bought is inherited, and the gold is not.
  constexpr float kShareOfPrice = 0.5F;
  std::optional<int> best;
  float bestGain = kWorthOfAYear;
  for (int i = 0; i < std::ssize(shop.Offers()); ++i) {
    const auto& [item, price] = shop.Offers()[i];
    if (!item || !ThePlayer().HasLoot(price)) continue;
    const auto* gold = dynamic_cast<StatBonus*>(price.get());
    if (gold && gold->Value() > _means.spareGold) continue;
    const float gain = WorthOf(item) -
                       (gold ? kShareOfPrice * WorthOf(price) : LossWithout(static_cast<Equipment&>(*price)));
    if (gain <= bestGain) continue;
    best = i;
    bestGain = gain;
  }
  return best;
}

std::optional<NodeType> Appraisal::BuildAt(const Node& node) const {
  if (!node.IsTownImprovement()) return std::nullopt;
  std::vector<NodeType> builds;
  if (_builder.Claims(node)) {
    if (const auto next = _builder.NextBuild(node)) builds = {*next};
  } else if (node.Type() == NodeType::BuildLocation) {
    // Gold that would die with the hero is idle too.
    const bool idleGold = !_means.shortOfGold || _means.spareYears < kYearsOfSaving;
    if (idleGold || (IsBesideTheTreasury(node) && !_builder.IsSavingUp())) builds = {NodeType::Museum};
  } else if (_means.spareGold - _builder.GoldStillNeeded() >= kRiches && !IsBesideTheTreasury(node)) {
    builds = node.GetTownImprovement()->BuildsInto();
    std::erase(builds, NodeType::BuildLocation);
  }
  const auto priceOf = [](NodeType type) { return Blueprint::Of(type).price; };
  std::erase_if(builds, [&](NodeType type) {
    return Blueprint::Of(type).IsLocked() || priceOf(type) > _means.spareGold;
  });
  if (builds.empty()) return std::nullopt;
  return std::ranges::max(builds, {}, priceOf);
}

bool Appraisal::ShouldInvestAt(const Node& node) const {
  constexpr int kDeposit = 1000;
  if (node.Type() == NodeType::WitchCauldron) return _means.spareYears > kYearsOfBrewing;
  return node.Type() == NodeType::Bank && _means.spareGold >= kDeposit &&
         _means.spareYears < kYearsOfSaving && node.LootHosts().empty();
}

float Appraisal::WorthOf(const LootPtr& loot) const {
  if (const auto* item = dynamic_cast<Equipment*>(loot.get()); item && !item->IsTrait())
    return std::max(BestSwap(*item).gain, 0.F);
  const auto* bonus = dynamic_cast<StatBonus*>(loot.get());
  if (!bonus) return kWorthOfAFind / 2;
  const auto amount = static_cast<float>(bonus->Value());
  switch (bonus->Type()) {
    case StatBonusType::Fame: return amount;
    case StatBonusType::Money:
      return amount * (!_means.shortOfGold ? 0.15F : _builder.IsSavingUp() ? 3 : 0.5F);
    case StatBonusType::Lifespan: return amount * kWorthOfAYear;
    default: return amount * 4 * std::max(_means.spareYears, 0.F);
  }
}

float Appraisal::WorthOfAction(Node& node) const {
  if (!node.HasAction()) return 0;
  switch (node.Type()) {
    case NodeType::Town:
      return _means.pilgrim || !IsTreasury(&node)
                 ? 0
                 : RewardFor(EquipmentType::Idol) * static_cast<float>(1 + MuseumsBeside(&node));
    case NodeType::Oracle: return RewardFor(EquipmentType::Letter);
    case NodeType::OfferingPot: return kWorthOfAnOffering;
    case NodeType::Station:
    case NodeType::HiddenCave:
    case NodeType::LockedChest:
    case NodeType::LockedTomb: return 2 * kWorthOfABuilding;
    case NodeType::Forest:
    case NodeType::Sand:
    case NodeType::Oasis:
    case NodeType::GiantGrave:
    case NodeType::SwordInStone: return kWorthOfAFind + ShareOfQuest(node);
    default: return 0;
  }
}

}  // namespace bw
