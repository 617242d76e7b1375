#include "playtest/bot/routes.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "world/border/border_path.h"
#include "world/world_area.h"

namespace bw {
namespace {

float Danger(const Node& node) {
  constexpr float kStormCost = 5;
  float danger = 0;
  for (const Character* other : node.Characters()) {
    if (other->IsPlayer()) continue;
    const bool storm = other->GetCharacterType() == CharacterType::Thunderstorm;
    danger += storm ? kStormCost : (1 - WinChance(*other)) * static_cast<float>(other->Damage());
  }
  return danger;
}

float StepCost(const Node& node) {
  constexpr float kWaterCost = 2;
  // Whoever stands next to a cell may step onto it together with the hero.
  constexpr float kChanceToMeet = 0.2F;
  float cost = 1 + Danger(node) + (node.Type() == NodeType::Water ? kWaterCost : 0);
  for (const Node* neighbor : node.HostWorldArea()->GetNeighbors(node))
    cost += kChanceToMeet * Danger(*neighbor);
  return cost;
}

}  // namespace

float WinChance(const Character& enemy) {
  const float mine = static_cast<float>(std::max(ThePlayer().Strength(), 0)) + 1;
  const float theirs = static_cast<float>(std::max(enemy.Strength(), 0)) + 1;
  return mine > theirs ? 1 - theirs / (2 * mine) : mine / (2 * theirs);
}

Routes::Routes(Node& start) {
  std::multimap<float, Route> open{{0.F, Route{&start}}};
  while (!open.empty()) {
    const Route route = open.extract(open.begin()).mapped();
    if (!_indices.emplace(route.target, _routes.size()).second) continue;
    _routes.push_back(route);

    for (const Direction side : DirectionHelper::SideDirections) {
      Node* next = route.target->HostWorldArea()->GetNodeAt(route.target->WorldAreaCoords() + side);
      if (!next || !next->CharacterCanMoveTo(&ThePlayer())) continue;
      if (const auto* path = dynamic_cast<BorderPath*>(next); path && path->Destination())
        next = path->Destination();
      if (_indices.contains(next)) continue;
      const float cost = route.cost + StepCost(*next);
      open.emplace(cost, Route{next, cost, route.target == &start ? side : route.firstStep});
    }
  }
}

const Routes::Route* Routes::To(const Node& node) const {
  const auto found = _indices.find(&node);
  return found == _indices.end() ? nullptr : &_routes[found->second];
}

}  // namespace bw
