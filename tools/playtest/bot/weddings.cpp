#include "playtest/bot/weddings.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/stat_bonus.h"
#include "places/improvements/town_improvement.h"
#include "places/towns/town.h"
#include "world/world_area.h"

namespace bw {
namespace {

// The new mate may not be willing after all.
constexpr int kMatchmakersRisk = 600;
// The most that the new mate asks, in a town without improvements and in one with a few.
constexpr int kFameInASlum = 600;
constexpr int kFameElsewhere = 1800;

int GoldAskedBy(const Hero& mate) {
  const auto asked = std::dynamic_pointer_cast<StatBonus>(mate.GetMateRequirement(&ThePlayer()));
  return asked && asked->Type() == StatBonusType::Money ? asked->Value() : 0;
}

}  // namespace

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

std::optional<WeddingPlan> WeddingAt(Town& town) {
  if (const auto stand = BestWillingMate(town)) {
    const Hero& mate = *town.Mates()[*stand];
    return WeddingPlan{&town, mate.MatingBonusAmount() + town.MatingFameBonus(),
                       town.HasMonument() ? 0 : GoldAskedBy(mate)};
  }
  const int price = Blueprint::Of(kMatchmaker).price;
  if (ThePlayer().Money() < price || town.Haunted() || std::ssize(town.Mates()) == Town::kMaxMates)
    return std::nullopt;
  if (ThePlayer().Fame() < (town.Level() == 0 ? kFameInASlum : kFameElsewhere)) return std::nullopt;
  for (Node* plot : town.HostWorldArea()->GetNeighbors(town)) {
    if (plot->Type() == NodeType::BuildLocation) return WeddingPlan{plot, -kMatchmakersRisk, price};
  }
  return std::nullopt;
}

}  // namespace bw
