/*
 * Plans what to build around one town and tells, plot by plot, what comes next. Begin picks the
 * town, a design and a plot for each of its buildings; the other methods compare that plan with
 * the map. Progress is not stored but read from what stands on each plot, so the plan needs no
 * update after a building goes up. Places are kept as an area index and coordinates, not as
 * pointers, and are looked up anew each time.
 */
#include "playtest/bot/builder.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "places/improvements/town_improvement.h"
#include "places/towns/town.h"
#include "places/towns/town_type.h"
#include "quests/world_area_quest.h"
#include "world/world_base.h"

namespace bw {
namespace {

constexpr int kMostGenerations = 5;
constexpr int kGoldOfALifetime = 8000;

int Generation() { return GameManager::Instance().CurrentGeneration(); }

// Looks one generation ahead: a building that requires generation 4 counts from generation 3 on.
bool IsUnlockedSoon(NodeType type) { return Blueprint::Of(type).requiredGeneration <= Generation() + 1; }

// What has to be built, one after the other, to turn `present` into `wanted`.
std::vector<NodeType> StepsTo(NodeType wanted, NodeType present) {
  // An empty list means that nothing is left to do. A plot that holds something unrelated is
  // cleared first, so it takes a BuildLocation, then the building that leads to `wanted`, then
  // `wanted` itself; an empty plot skips the first of these.
  if (present == wanted) return {};
  const auto leadsThere = [&](NodeType type) {
    return std::ranges::count(Blueprint::Of(type).buildsInto, wanted) > 0;
  };
  if (leadsThere(present)) return {wanted};
  const std::vector<NodeType> firsts = Blueprint::Of(NodeType::BuildLocation).buildsInto;
  // Whatever is wanted must be at most two builds away from an empty plot, or the search finds
  // nothing to dereference.
  const NodeType next = present == NodeType::BuildLocation ? *std::ranges::find_if(firsts, leadsThere)
                                                           : NodeType::BuildLocation;
  std::vector<NodeType> steps = StepsTo(wanted, next);
  steps.insert(steps.begin(), next);
  return steps;
}

int PriceOf(const std::vector<NodeType>& builds) {
  int price = 0;
  for (const NodeType type : builds) price += Blueprint::Of(type).price;
  return price;
}

std::vector<Node*> PlotsOf(const Town& town) {
  std::vector<Node*> plots = town.HostWorldArea()->GetNeighbors(town);
  std::erase_if(plots, [](const Node* node) { return !node->IsTownImprovement(); });
  return plots;
}

// Room counts for much, and what would have to be torn down counts against it.
int PromiseOf(const Town* town) {
  // Three plots, one of them holding a building priced 1500, make 3 * 6000 - 1500 = 16500, or
  // 17500 at home. Home therefore wins only where the rest is nearly equal.
  constexpr int kWorthOfAPlot = 6000;
  constexpr int kWorthOfHome = 1000;
  if (town->Haunted()) return 0;
  int promise = town == ThePlayer().HomeTown() ? kWorthOfHome : 0;
  for (const Node* plot : PlotsOf(*town)) promise += kWorthOfAPlot - Blueprint::Of(plot->Type()).price;
  return promise;
}

}  // namespace

int MuseumsBeside(const Node* town) {
  return static_cast<int>(
      std::ranges::count(town->HostWorldArea()->GetNeighbors(*town), NodeType::Museum, &Node::Type));
}

// Null without a plan. Callers that dereference it do so only once they have a plot in hand.
Town* Builder::Seat() const {
  if (_plots.empty()) return nullptr;
  return static_cast<Town*>(GameManager::Instance().GetWorld().WorldAreas()[_areaIndex]->GetNodeAt(_seat));
}

// Having no plan counts as finished, since it needs no gold. A plan begun in generation 3 is given
// up in generation 8, built or not.
bool Builder::IsFinished() const {
  return GoldStillNeeded() == 0 || Generation() >= _firstGeneration + kMostGenerations;
}

void Builder::Begin() {
  Abandon();
  const WorldArea& area = *ThePlayer().HostWorldArea();
  if (area.Towns().empty()) return;
  const Town& town = *std::ranges::max(area.Towns(), {}, PromiseOf);
  std::vector<Node*> plots = PlotsOf(town);
  Design design = ChooseDesign(plots.size());
  while (design.size() < plots.size()) design.push_back(ChooseExtra());

  for (const NodeType wanted : design) {
    // Each building in turn takes the plot with the fewest steps left, so one that already stands
    // is kept at 0 steps. The design never has more entries than there are plots, so one is always
    // left to take.
    const auto nearest = std::ranges::min_element(
        plots, {}, [&](const Node* plot) { return StepsTo(wanted, plot->Type()).size(); });
    _plots.push_back({(*nearest)->WorldAreaCoords(), wanted});
    _triedImprovements.insert(wanted);
    plots.erase(nearest);
  }
  _areaIndex = area.HostWorld().GetWorldAreaIndex(&area);
  _seat = town.WorldAreaCoords();
  _firstGeneration = Generation();
}

// If clearing costs 100 and the next building 500, the plot stays as it is until the hero has 600.
std::optional<NodeType> Builder::NextBuild(const Node& node) const {
  const Plot* plot = PlotAt(node);
  if (!plot || plot->wanted == node.Type()) return std::nullopt;
  const std::vector<NodeType> steps = StepsTo(plot->wanted, node.Type());
  // Nothing is torn down before there is the gold for something new.
  if (steps.front() == NodeType::BuildLocation && ThePlayer().Money() < PriceOf({steps[0], steps[1]}))
    return std::nullopt;
  return steps.front();
}

int Builder::GoldStillNeeded() const {
  int gold = 0;
  for (const Plot& plot : _plots) {
    const Node& node = *Seat()->HostWorldArea()->GetNodeAt(plot.cell);
    // Counts the steps in between too, and clearing where it is needed. A plot that is no longer
    // an improvement is left out, so it cannot keep the plan from finishing.
    if (node.IsTownImprovement()) gold += PriceOf(StepsTo(plot.wanted, node.Type()));
  }
  return gold;
}

bool Builder::IsSavingUp() const {
  return std::ranges::any_of(_plots, [this](const Plot& plot) {
    return Blueprint::Of(plot.wanted).price > kGoldOfALifetime &&
           !Seat()->HostWorldArea()->Holds(plot.cell, plot.wanted);
  });
}

const Builder::Plot* Builder::PlotAt(const Node& node) const {
  const auto plot = std::ranges::find(_plots, node.WorldAreaCoords(), &Plot::cell);
  // Other areas have the same coordinates, so the area must match too. It is compared only after a
  // plot was found, when Seat cannot be null.
  return plot == _plots.end() || node.HostWorldArea() != Seat()->HostWorldArea() ? nullptr : &*plot;
}

Builder::Design Builder::ChooseDesign(std::size_t plots) {
  using enum NodeType;
  if (_warlike && IsUnlockedSoon(Stronghold)) return Design(plots, Stronghold);
  // Besides the crafted types: for weddings, for gold, and for a railway.
  std::vector<Design> designs{{Cathedral, Museum, Museum}, {Bank, Factory, Wonder}, {Station, Station}};
  for (const TownType& type : TownType::All()) designs.push_back(type.craftingSet);
  std::erase_if(designs, [&](const Design& design) {
    return design.empty() || design.size() > plots || !std::ranges::all_of(design, IsUnlockedSoon) ||
           _triedDesigns.contains(design);
  });
  // Once every fitting design has been tried, the record is wiped for the next plan, and the empty
  // design makes Begin fill this one with extras.
  if (designs.empty()) {
    _triedDesigns.clear();
    return {};
  }
  // The grander of two, since the plain ones have had their chance in the early generations.
  return *_triedDesigns.insert(std::ranges::max({_dice.Pick(designs), _dice.Pick(designs)}, {}, PriceOf))
              .first;
}

// What a quest of the area asks for, or something new, or else a museum.
NodeType Builder::ChooseExtra() {
  const auto isNew = [this](NodeType type) {
    return type != NodeType::BuildLocation && IsUnlockedSoon(type) && !_triedImprovements.contains(type);
  };
  for (const QuestPtr& quest : ThePlayer().HostWorldArea()->Quests()) {
    const NodeType asked = quest->Template().nodeType;
    if (dynamic_cast<BuildQuest*>(quest.get()) && isNew(asked))
      return *_triedImprovements.insert(asked).first;
  }
  // The museum is there from the start, so there is always something to pick. The others are
  // buildings of the second step, reached through a first one.
  std::vector<NodeType> extras{NodeType::Museum};
  for (const NodeType first : Blueprint::Of(NodeType::BuildLocation).buildsInto) {
    std::ranges::copy_if(Blueprint::Of(first).buildsInto, std::back_inserter(extras), isNew);
  }
  return _dice.Pick(extras);
}

}  // namespace bw
