/*
 * Connects an improvement with its towns and its life span. Once the node is initialized, the
 * towns beside it refresh their type; changes to the remaining life switch the warning glow, and
 * the end of it puts a build location on the cell. Blueprint reads the building terms from the
 * template's table.
 */
#include "places/improvements/town_improvement.h"

#include "characters/lifespan_tracker.h"
#include "core/game_manager.h"
#include "places/towns/town.h"
#include "places/warning_glow.h"
#include "world/nodes/node_factory.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kWornYears = 20;
constexpr Color kWornColor = kRed.WithAlpha(0.5F);
constexpr float kFlashTime = 1;

}  // namespace

Blueprint::Blueprint(const Data& table) : price(table.Get("Price", 1000)) {
  table.Read("RequiredGeneration", requiredGeneration);
  table.Read("Culture", culture);
  table.Read("BuildsInto", buildsInto);
}

// A type without a template or an Improvement table gets the default price of 0, whereas a table
// that names no price costs 1000.
Blueprint Blueprint::Of(NodeType type) {
  const NodeTemplate* found = NodeFactory::GetTemplate(type);
  return found && found->improvement ? Blueprint(*found->improvement) : Blueprint();
}

bool Blueprint::IsLocked() const { return GameManager::Instance().CurrentGeneration() < requiredGeneration; }

void TownImprovement::OnCreate() {
  _node = Object().Get<Node>();
  _node->Initialized.Subscribe(this, &TownImprovement::RefreshTowns);
  _life = Object().Get<LifespanTracker>();
  // Without a life span there is no glow either, so _glow is null exactly when _life is, and
  // testing _life covers both.
  if (!_life) return;
  _glow = &Object().Add<WarningGlow>(kWornColor, kFlashTime);
  _life->RemainingLifeChanged.Subscribe(this, &TownImprovement::RefreshWearWarning);
  _life->LifespanReached.Subscribe(this, &TownImprovement::Collapse);
}

void TownImprovement::RefreshTowns() {
  for (Town* town : Town::Beside(*_node)) town->RefreshTownType();
}

void TownImprovement::RefreshWearWarning() {
  // The glow is on at 19 years left and off at 20, so a repair can switch it off again.
  if (_life) _glow->SetOn(_life->RemainingLife() < kWornYears);
}

void TownImprovement::Collapse() {
  if (WorldArea* area = _node->HostWorldArea()) {
    area->PlaceNode(NodeType::BuildLocation, _node->WorldAreaCoords(), /*initialize=*/true);
  }
}

}  // namespace bw
