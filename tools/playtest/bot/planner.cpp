#include "playtest/bot/planner.h"

#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "places/towns/town.h"
#include "playtest/bot/appraisal.h"
#include "world/world_base.h"

namespace bw {
namespace {

// Years kept in hand for bad luck on the way to the wedding.
constexpr float kSafetyMargin = 17;
constexpr float kWorthOfANewCell = 45;
constexpr float kWorthOfANewArea = 500;
constexpr int kYearsBetweenVisits = 12;

}  // namespace

Planner::Plan Planner::Decide() {
  Observe();
  const Routes routes(*ThePlayer().HostNode());
  const float yearsToSpare = static_cast<float>(ThePlayer().Life().RemainingLife()) - kSafetyMargin;
  const Routes::Route* wedding = BestWedding(routes, yearsToSpare);
  if (wedding && wedding->cost >= yearsToSpare - 1) return {wedding->firstStep, true};
  if (const auto* errand = BestErrand(routes, wedding ? wedding->target : nullptr, yearsToSpare)) {
    return {errand->firstStep};
  }
  return wedding ? Plan{wedding->firstStep, true} : Plan{};
}

Planner::Cell Planner::CellOf(const Node& node) {
  return {RoundToInt(node.Position().x), RoundToInt(node.Position().y)};
}

void Planner::Observe() {
  for (const Node* node : ThePlayer().HostWorldArea()->Nodes()) {
    if (node->IsActive()) _seen.insert(CellOf(*node));
  }
  _visited[CellOf(*ThePlayer().HostNode())] = GameManager::Instance().CurrentYear();
}

float Planner::WorthOfTarget(Node& node) const {
  const Cell cell = CellOf(node);
  if (!_seen.contains(cell))
    return node.HostWorldArea()->IsDiscovered() ? 3 * kWorthOfANewCell : kWorthOfANewArea;
  const auto visit = _visited.find(cell);
  if (visit == _visited.end()) return WorthOfVisit(node) + 1;
  const int yearsSince = GameManager::Instance().CurrentYear() - visit->second;
  return yearsSince < kYearsBetweenVisits ? 0 : WorthOfVisit(node) + 1;
}

// The finest match within reach, or else the nearest.
const Routes::Route* Planner::BestWedding(const Routes& routes, float yearsToSpare) const {
  const Routes::Route* best = nullptr;
  float bestScore = 0;
  for (const Routes::Route& route : routes.All()) {
    const auto* town = dynamic_cast<const Town*>(route.target);
    const auto stand = town && _seen.contains(CellOf(*town)) ? BestWillingMate(*town) : std::nullopt;
    if (!stand || (best && route.cost > yearsToSpare)) continue;
    const float score = static_cast<float>(town->Mates()[*stand]->MatingBonusAmount()) - 100 * route.cost;
    if (best && score <= bestScore) continue;
    best = &route;
    bestScore = score;
  }
  return best;
}

// The most worth for the years, among the places from which the hero still gets home in time.
const Routes::Route* Planner::BestErrand(const Routes& routes, const Node* home, float yearsToSpare) const {
  const Routes::Route* best = nullptr;
  float bestRate = 0;
  for (const Routes::Route& route : routes.All()) {
    if (route.cost == 0) continue;
    const Vec2 wayHome = home ? home->Position() - route.target->Position() : Vec2(0);
    if (home && route.cost + std::abs(wayHome.x) + std::abs(wayHome.y) > yearsToSpare) continue;
    const float rate = WorthOfTarget(*route.target) / (route.cost + 1);
    if (rate <= bestRate) continue;
    best = &route;
    bestRate = rate;
  }
  return best;
}

}  // namespace bw
