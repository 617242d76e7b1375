#include "playtest/bot/planner.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "places/improvements/town_improvement.h"
#include "places/towns/town.h"
#include "world/world_base.h"

namespace bw {
namespace {

// Years kept in hand for bad luck on the way to the wedding: some, and more for each year of the way.
constexpr float kSafetyMargin = 15;
constexpr float kMarginPerYear = 1.25F;
// With this many spare years left the hero keeps the gold that a wedding may take.
constexpr float kThriftyYears = 15;
constexpr float kWorthOfANewCell = 130;
constexpr float kWorthOfANewArea = 900;
constexpr float kWorthOfAJourney = 20000;
constexpr float kWorthOfTheSeat = 600;
constexpr float kWorthOfAStep = 100;
// How much better another errand has to be for the hero to change course.
constexpr float kResolve = 1.3F;
constexpr int kYearsBetweenVisits = 5;

WorldBase& TheWorld() { return GameManager::Instance().GetWorld(); }
int AreaIndexOf(const Node& node) { return TheWorld().GetWorldAreaIndex(node.HostWorldArea()); }

// Those that the hero can still spend before a wedding that is `way` years off.
float SpareYears(float way) {
  return static_cast<float>(ThePlayer().Life().RemainingLife()) - kSafetyMargin - kMarginPerYear * way;
}

}  // namespace

Planner::Plan Planner::Decide() {
  if (const int now = GameManager::Instance().CurrentGeneration(); std::exchange(_generation, now) != now)
    ChooseAmbition();
  Observe();
  const Routes routes({ThePlayer().HostNode()},
                      _means.pilgrim && ThePlayer().HasEquipment(EquipmentType::Idol));
  const std::vector<WeddingPlan> weddings = WeddingsInReach(routes);
  const Routes::Route* home = weddings.empty() ? nullptr : routes.To(*weddings.front().place);

  _means.wayHome = home ? home->cost : kSafetyMargin / 2;
  _means.spareYears = SpareYears(_means.wayHome);
  if (_means.spareYears < kThriftyYears) _means.pilgrim = false;
  const int keptGold = std::max(Blueprint::Of(kMatchmaker).price, home ? weddings.front().gold : 0);
  const bool thrifty = _means.spareYears < kThriftyYears || !_builder.Seat();
  _means.spareGold = ThePlayer().Money() - (thrifty ? keptGold : 0);
  _means.shortOfGold = _means.spareGold < (home ? _builder.GoldStillNeeded() : 0);

  // A traveller marries wherever the journey ends.
  std::vector<Node*> homes;
  for (const WeddingPlan& wedding : weddings) {
    if (homes.empty() || !_builder.Seat()) homes.push_back(wedding.place);
  }
  const Routes::Route* errand = _courting && home ? nullptr : BestErrand(routes, Routes(homes));
  if (errand) {
    _errand = CellOf(*errand->target);
    return {errand->target, StepOn(*errand)};
  }
  if (!home) return {};
  _courting = true;
  _means.spareYears = std::min(_means.spareYears, -1.F);
  return {home->target, StepOn(*home), true};
}

// Most who stand in the way wander off again, unless the hero comes at them.
Direction Planner::StepOn(const Routes::Route& route) {
  constexpr int kPatience = 2;
  const Player& hero = ThePlayer();
  const Node& next = *hero.HostWorldArea()->GetNodeAt(hero.WorldAreaCoords() + route.firstStep);
  const bool barred = std::ranges::any_of(next.Characters(), [this](const Character* other) {
    return !other->IsPlayer() && !Appraise().ShouldAttack(*other);
  });
  _yearsWaited = barred && _yearsWaited < kPatience ? _yearsWaited + 1 : 0;
  return _yearsWaited > 0 ? Direction::None : route.firstStep;
}

Planner::Cell Planner::CellOf(const Node& node) {
  return {RoundToInt(node.Position().x), RoundToInt(node.Position().y)};
}

void Planner::Observe() {
  for (const Node* node : ThePlayer().HostWorldArea()->Nodes()) {
    if (node->IsActive()) _seen.insert(CellOf(*node));
  }
  const Node& here = *ThePlayer().HostNode();
  _visited[CellOf(here)] = GameManager::Instance().CurrentYear();
  _journey.erase(AreaIndexOf(here));
}

void Planner::ChooseAmbition() {
  constexpr float kWanderlust = 0.55F;
  constexpr float kShareOfGrandTours = 0.3F;
  _courting = false;
  _journey.clear();
  _means.pilgrim = false;
  const Town* seat = _builder.Seat();
  if (seat && seat->HostWorldArea() == ThePlayer().HostWorldArea() && !_builder.IsFinished()) return;
  if (_generation == 1 || !_dice.Chance(seat ? kWanderlust : kWanderlust / 2)) return _builder.Begin();

  _builder.Abandon();
  const auto& areas = TheWorld().WorldAreas();
  _journey = {_dice.Index(areas)};
  if (_dice.Chance(kShareOfGrandTours)) {
    for (int area = 0; area < std::ssize(areas); ++area) _journey.insert(area);
  }
  _means.pilgrim = _journey.size() == 1 && areas[*_journey.begin()]->Kind() == AreaKind::Volcano;
}

// The finest match for which there is time comes first; without time for any, the nearest.
std::vector<WeddingPlan> Planner::WeddingsInReach(const Routes& routes) const {
  std::vector<WeddingPlan> weddings;
  for (const WorldArea* area : TheWorld().WorldAreas()) {
    for (Town* town : area->Towns()) {
      const auto wedding = _seen.contains(CellOf(*town)) ? WeddingAt(*town) : std::nullopt;
      if (wedding && routes.To(*wedding->place)) weddings.push_back(*wedding);
    }
  }
  std::ranges::sort(weddings, std::greater(), [&](const WeddingPlan& wedding) {
    constexpr float kLeeway = -3;
    const bool needsBuilding = wedding.place->Type() == NodeType::BuildLocation;
    const float way = routes.To(*wedding.place)->cost + (needsBuilding ? 2.F : 0.F);
    if (SpareYears(way) < kLeeway) return std::pair(false, -way);
    const float seat = wedding.place == _builder.Seat() ? kWorthOfTheSeat : 0;
    return std::pair(true, static_cast<float>(wedding.fame) + seat - kWorthOfAStep * way);
  });
  return weddings;
}

float Planner::WorthOfTarget(Node& node) const {
  const bool abroad = node.HostWorldArea() != ThePlayer().HostWorldArea();
  const bool packed = !_means.pilgrim || ThePlayer().HasEquipment(EquipmentType::Idol);
  if (abroad && packed && _journey.contains(AreaIndexOf(node))) return kWorthOfAJourney;
  const Cell cell = CellOf(node);
  if (!_seen.contains(cell))
    return node.HostWorldArea()->IsDiscovered() ? kWorthOfANewCell : kWorthOfANewArea;

  const Appraisal appraisal = Appraise();
  const auto visit = _visited.find(cell);
  const bool fresh =
      visit == _visited.end() || GameManager::Instance().CurrentYear() - visit->second >= kYearsBetweenVisits;
  if (!fresh)
    return appraisal.WorthOfFightsAt(node) + (appraisal.BuildAt(node) ? appraisal.WorthOfVisit(node) : 0);
  return appraisal.WorthOfFightsAt(node) + appraisal.WorthOfVisit(node) + 1;
}

// The most worth for the years, among the places from which the hero still gets to a wedding in time.
const Routes::Route* Planner::BestErrand(const Routes& routes, const Routes& waysHome) const {
  const Routes::Route* best = nullptr;
  float bestRate = 0;
  for (const Routes::Route& route : routes.All()) {
    const Routes::Route* wayHome = waysHome.To(*route.target);
    if (!waysHome.All().empty() && (!wayHome || std::max(route.cost, 1.F) > SpareYears(wayHome->cost)))
      continue;
    const float resolve = CellOf(*route.target) == _errand ? kResolve : 1;
    const float rate = resolve * WorthOfTarget(*route.target) / (route.cost + 1);
    if (rate <= bestRate) continue;
    best = &route;
    bestRate = rate;
  }
  return best;
}

}  // namespace bw
