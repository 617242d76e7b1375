#include "playtest/bot/weddings.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/stat_bonus.h"
#include "places/improvements/town_improvement.h"
#include "places/towns/town.h"
#include "world/world_area.h"

namespace bw {
namespace {

// The most fame that a new mate asks for, in a town with one improvement and in one with a few.
constexpr int kFameInASlum = 600;
constexpr int kFameElsewhere = 1800;
// For a new mate who will surely say yes, and for one who may not.
constexpr float kShortDelay = 4;
constexpr float kLongDelay = 9;

// An owner may stand in the gate.
constexpr float kDelayAbroad = 2;
// What old age takes of a hero's strength at a time.
constexpr int kFrailty = 10;

int AskedBy(const Hero& mate, StatBonusType stat) {
  const auto asked = std::dynamic_pointer_cast<StatBonus>(mate.GetMateRequirement(&ThePlayer()));
  return asked && asked->Type() == stat ? asked->Value() : 0;
}

// A town's first improvement brings a mate, and so does each district. If need be, the only improvement makes
// way for another.
std::optional<WeddingPlan> MatchmakingAt(const Town& town) {
  std::vector<Node*> free;
  std::vector<Node*> built;
  for (Node* plot : town.HostWorldArea()->GetNeighbors(town)) {
    if (plot->IsTownImprovement()) (plot->Type() == NodeType::BuildLocation ? free : built).push_back(plot);
  }
  const auto building = [](Node* plot, NodeType type, float delay) {
    return WeddingPlan{plot, type, 0, Blueprint::Of(type).price, delay};
  };
  // Where there is an observatory they ask for fame, and at a temple half of them for a little strength.
  const bool famous = ThePlayer().Fame() >= kFameInASlum;
  const NodeType first = famous ? NodeType::Observatory : NodeType::Temple;
  const float delay = famous ? kShortDelay : kLongDelay;
  if (!free.empty() && town.Mates().empty()) return building(free.front(), first, delay);
  if (!free.empty() && ThePlayer().Fame() >= kFameElsewhere && std::ssize(town.Mates()) < Town::kMaxMates)
    return building(free.front(), NodeType::District, town.Level() > 1 ? kLongDelay : kShortDelay);
  if (built.size() != 1) return std::nullopt;
  WeddingPlan wedding = building(built.front(), NodeType::BuildLocation, delay + 1);
  wedding.gold += Blueprint::Of(first).price;
  return wedding;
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
    const auto asked = [&](StatBonusType stat) { return town.HasMonument() ? 0 : AskedBy(mate, stat); };
    const int strength = asked(StatBonusType::Strength);
    const bool mayRefuse = strength > 0 && strength > ThePlayer().Strength() - kFrailty;
    return WeddingPlan{&town, std::nullopt, mate.MatingBonusAmount() + town.MatingFameBonus(),
                       asked(StatBonusType::Money),
                       (mayRefuse ? kShortDelay : 0) + (&town == ThePlayer().HomeTown() ? 0 : kDelayAbroad)};
  }
  const auto wedding = town.Haunted() ? std::nullopt : MatchmakingAt(town);
  return wedding && wedding->gold <= ThePlayer().Money() ? wedding : std::nullopt;
}

}  // namespace bw
