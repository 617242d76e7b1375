/*
 * Runs Dijkstra's search from several starts at once, across areas, with steps priced by the
 * enemies about. Those are appraised once, before the search, so the routes describe the world as
 * it stood at construction.
 */
#include "playtest/bot/routes.h"

#include <map>

#include "characters/player.h"
#include "core/game_manager.h"
#include "playtest/bot/odds.h"
#include "world/border/border_path.h"
#include "world/world_base.h"

namespace bw {
namespace {

constexpr float kTownDetour = 5;
// Whoever stands next to a cell may step onto it together with the hero.
constexpr float kChanceToMeet = 0.2F;

// The years that enemies are likely to cost on each node.
std::unordered_map<const Node*, float> Dangers() {
  std::unordered_map<const Node*, float> dangers;
  for (const WorldArea* area : GameManager::Instance().GetWorld().WorldAreas()) {
    for (const Character* enemy : area->Characters()) {
      if (enemy->IsPlayer()) continue;
      const Odds odds(*enemy);
      // A lost fight also throws the hero back.
      const float danger = odds.YearsAtStake() + 2 * (1 - odds.chance);
      // With a chance of 0.75 and a usual wound of 8 the danger is 0.25 * 8 + 2 * 0.25 = 2.5: the
      // enemy's node gets 2.5 and each neighbor 0.5.
      dangers[enemy->HostNode()] += danger;
      for (const Node* side : area->GetNeighbors(*enemy->HostNode())) dangers[side] += kChanceToMeet * danger;
    }
  }
  return dangers;
}

}  // namespace

Routes::Routes(const std::vector<Node*>& starts, bool shunTowns) {
  auto dangers = Dangers();
  std::multimap<float, Route> open;
  for (Node* start : starts) open.emplace(0.F, Route{start});
  while (!open.empty()) {
    const Route route = open.extract(open.begin()).mapped();
    // The first entry taken out for a node is its cheapest, so later ones are dropped. The index
    // stored is the place that push_back fills next.
    if (!_indices.emplace(route.target, _routes.size()).second) continue;
    _routes.push_back(route);

    for (const Direction side : DirectionHelper::SideDirections) {
      Node* next = route.target->HostWorldArea()->GetNodeAt(route.target->WorldAreaCoords() + side);
      if (!next || !next->CharacterCanMoveTo(&ThePlayer())) continue;
      // A border path is replaced by where it leads, so crossing is one step and the danger
      // counted is that of the far side.
      if (next->Type() == NodeType::BorderPath) next = static_cast<BorderPath*>(next)->Destination();
      if (!next || _indices.contains(next)) continue;
      float cost = route.cost + 1 + dangers[next];
      if (next->Type() == NodeType::Water && next->HasAction())
        cost += static_cast<float>(next->HostWorldArea()->Template().waterDamage);
      if (shunTowns && next->Type() == NodeType::Town) cost += kTownDetour;
      // Cost 0 marks a start, whose steps record their side; farther nodes inherit it.
      open.emplace(cost, Route{next, cost, route.cost == 0 ? side : route.firstStep});
    }
  }
}

const Routes::Route* Routes::To(const Node& node) const {
  const auto found = _indices.find(&node);
  return found == _indices.end() ? nullptr : &_routes[found->second];
}

}  // namespace bw
