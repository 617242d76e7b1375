#include "playtest/bot/planner.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "places/towns/doom_tower.h"
#include "places/towns/town.h"
#include "playtest/bot/odds.h"
#include "world/world_base.h"

namespace bw {
namespace {

// Years kept in hand for bad luck on the way to the wedding: some, more for each year of the way, and more as
// the monsters grow.
constexpr float kSafetyMargin = 16;
constexpr float kMarginPerGeneration = 0.15F;
constexpr float kMarginPerYear = 1.25F;
// With this many spare years left the hero keeps the gold that a wedding may take.
constexpr float kThriftyYears = 15;
constexpr int kGoldForMatchmaking = 850;
constexpr float kWorthOfANewCell = 130;
constexpr float kWorthOfANewArea = 900;
constexpr float kWorthOfAJourney = 20000;
constexpr float kWorthOfTheSeat = 600;
constexpr float kRiskOfMatchmaking = 600;
constexpr float kWorthOfAStep = 100;
// How much better another errand has to be for the hero to change course.
constexpr float kResolve = 1.3F;
constexpr float kYearsOfPersistence = 5;
constexpr int kYearsBetweenVisits = 5;

WorldBase& TheWorld() { return GameManager::Instance().GetWorld(); }
int AreaIndexOf(const Node& node) { return TheWorld().GetWorldAreaIndex(node.HostWorldArea()); }

bool NeighborsTheVolcano(const WorldArea& area) {
  return std::ranges::any_of(DirectionHelper::SideDirections, [&](Direction side) {
    return area.Neighbor(side) && area.Neighbor(side)->Kind() == AreaKind::Volcano;
  });
}

// Those that the hero can still spend before a wedding that is `way` years off.
float SpareYears(float way) {
  const float margin =
      kSafetyMargin + kMarginPerGeneration * static_cast<float>(GameManager::Instance().CurrentGeneration());
  return static_cast<float>(ThePlayer().Life().RemainingLife()) - margin - kMarginPerYear * way;
}

}  // namespace

Planner::Plan Planner::Decide() {
  if (const int now = GameManager::Instance().CurrentGeneration(); std::exchange(_generation, now) != now)
    ChooseAmbition();
  Observe();
  const Routes routes({ThePlayer().HostNode()}, !_courting && ThePlayer().HasEquipment(EquipmentType::Idol));
  const std::vector<WeddingPlan> weddings = WeddingsInReach(routes);
  const Routes::Route* home = weddings.empty() ? nullptr : routes.To(*weddings.front().place);

  TakeStock(home ? &weddings.front() : nullptr, home ? home->cost : kSafetyMargin / 2);

  // A traveller marries wherever the journey ends.
  std::vector<Node*> homes;
  for (const WeddingPlan& wedding : weddings) {
    if (homes.empty() || !_builder.Seat()) homes.push_back(wedding.place);
  }
  const Routes::Route* errand =
      _courting && home ? nullptr : BestErrand(routes, Routes(homes), home ? weddings.front().delay : 0);
  if (errand) {
    _errand = CellOf(*errand->target);
    --_patience.try_emplace(_errand, errand->cost + kYearsOfPersistence).first->second;
    return {errand->target, StepOn(*errand)};
  }
  if (!home) return {};
  _courting = true;
  _errand = CellOf(*home->target);
  _means.spareYears = std::min(_means.spareYears, -1.F);
  return {home->target, StepOn(*home), true, weddings.front().build};
}

void Planner::TakeStock(const WeddingPlan* wedding, float way) {
  _means.wayHome = way + (wedding ? wedding->delay : 0);
  _means.spareYears = SpareYears(_means.wayHome);
  if (_means.spareYears < (wedding ? 0 : kThriftyYears)) {
    _means.pilgrim = false;
    _journey.clear();
  }
  const int keptGold = kGoldForMatchmaking + (wedding ? wedding->gold : 0);
  const bool thrifty = _means.spareYears < kThriftyYears || !_builder.Seat();
  _means.spareGold = ThePlayer().Money() - (thrifty ? keptGold : 0);
  _means.shortOfGold = _means.spareGold < _builder.GoldStillNeeded();
}

// Most who stand in the way wander off again, unless the hero comes at them.
Direction Planner::StepOn(const Routes::Route& route) {
  constexpr int kPatience = 2;
  const Player& hero = ThePlayer();
  const Node& next = *hero.HostWorldArea()->GetNodeAt(hero.WorldAreaCoords() + route.firstStep);
  const bool barred = std::ranges::any_of(next.Characters(), [this](const Character* other) {
    if (other->IsPlayer()) return false;
    return !Appraise().ShouldAttack(*other) || (_courting && Odds(*other).YearsAtStake() > 1.5F);
  });
  // Staying on a border path would be crossing back.
  const bool mayStay = hero.HostNode()->Type() != NodeType::BorderPath;
  _yearsWaited = barred && mayStay && _yearsWaited < kPatience ? _yearsWaited + 1 : 0;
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
  _patience.erase(CellOf(here));
  _journey.erase(AreaIndexOf(here));
}

void Planner::ChooseAmbition() {
  constexpr float kWanderlust = 0.55F;
  constexpr float kShareOfGrandTours = 0.3F;
  _courting = _means.pilgrim = false;
  _patience.clear();
  _journey.clear();
  const WorldArea& home = *ThePlayer().HostWorldArea();
  // The meteors spare the meadow.
  const bool underFire =
      GameManager::Instance().GetDoomTower()->IsBroken() && home.Kind() != AreaKind::Meadow;
  if (underFire && _dice.Chance(kWanderlust)) return SetOut(AreaKind::Meadow);

  const Town* seat = _builder.Seat();
  if (seat && seat->HostWorldArea() == &home && !_builder.IsFinished()) return;
  if (_generation == 1 || !_dice.Chance(seat ? kWanderlust : kWanderlust / 2)) return _builder.Begin();
  if (_dice.Chance(kShareOfGrandTours)) return SetOut(std::nullopt);
  SetOut(NeighborsTheVolcano(home) ? AreaKind::Volcano : _dice.Pick(TheWorld().WorldAreas())->Kind());
}

void Planner::SetOut(std::optional<AreaKind> goal) {
  _builder.Abandon();
  for (const WorldArea* area : TheWorld().WorldAreas()) {
    if (!goal || area->Kind() == goal) _journey.insert(TheWorld().GetWorldAreaIndex(area));
  }
  _means.pilgrim = goal == AreaKind::Volcano;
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
    const float way = routes.To(*wedding.place)->cost + wedding.delay -
                      (_courting && CellOf(*wedding.place) == _errand ? kYearsOfPersistence / 2 : 0);
    if (SpareYears(way) < kLeeway) return std::pair(false, -way);
    const float seat = wedding.place == _builder.Seat() ? kWorthOfTheSeat : 0;
    return std::pair(true, static_cast<float>(wedding.fame) + seat -
                               (wedding.build ? kRiskOfMatchmaking : 0) - kWorthOfAStep * way);
  });
  return weddings;
}

float Planner::WorthOfTarget(Node& node) const {
  const bool abroad = node.HostWorldArea() != ThePlayer().HostWorldArea();
  const bool packed = !_means.pilgrim || ThePlayer().HasEquipment(EquipmentType::Idol);
  if (abroad && packed && _journey.contains(AreaIndexOf(node))) return kWorthOfAJourney;
  const Cell cell = CellOf(node);
  if (const auto patience = _patience.find(cell); patience != _patience.end() && patience->second < 0)
    return 0;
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
const Routes::Route* Planner::BestErrand(const Routes& routes, const Routes& waysHome, float delay) const {
  const Routes::Route* best = nullptr;
  // In old age a trifle is not worth the risk.
  float bestRate = _means.spareYears < kThriftyYears && !waysHome.All().empty() ? kWorthOfAStep / 2 : 0;
  for (const Routes::Route& route : routes.All()) {
    const Routes::Route* wayHome = waysHome.To(*route.target);
    if (!waysHome.All().empty() &&
        (!wayHome || std::max(route.cost, 1.F) > SpareYears(wayHome->cost + delay)))
      continue;
    const float resolve = CellOf(*route.target) == _errand ? kResolve : 1;
    // Without a wedding in view, what is near has to help.
    const float rate =
        resolve * WorthOfTarget(*route.target) / std::pow(route.cost + 1, waysHome.All().empty() ? 2.F : 1.F);
    if (rate <= bestRate) continue;
    best = &route;
    bestRate = rate;
  }
  return best;
}

}  // namespace bw
