/*
 * Picks the town for a meteor strike and plays the strike as a routine. The camera flies to the
 * boss, who roars, and then to the town, where the neighbouring nodes catch fire and the flammable
 * ones lose lifespan halfway through. Each step is awaited before the next begins, and boss, town
 * and burning nodes are held as Ref across the waits.
 */
#include "places/towns/meteor_strike.h"

#include "characters/character.h"
#include "characters/lifespan_tracker.h"
#include "core/audio/sound_effects_controller.h"
#include "core/camera/cinematic.h"
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/text/localization.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "places/towns/town.h"
#include "places/towns/town_type.h"
#include "ui_kit/toaster.h"
#include "world/nodes/node_factory.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kDamage = 3000;
constexpr float kRoarVolume = 0.2F;
constexpr float kRoarTime = 1.5F;
constexpr float kImpactDelay = 0.5F;
constexpr float kBurnTime = 2;

// BurnDown takes years from Life(), so a node without one must not pass this test.
bool IsFlammable(const Node& node) {
  return node.GetTownImprovement() && node.Life() && node.Type() != NodeType::BuildLocation &&
         node.Type() != NodeType::Station;
}

void Ignite(Node& node) { node.PlayEffect("FX/FireParticleFX", kBurnTime); }

// Returns the improvements that will not survive it.
std::vector<Ref<Node>> SetAblaze(Town& town) {
  std::vector<Ref<Node>> burning;
  for (Node* node : town.HostWorldArea()->GetNeighbors(town)) {
    if (node->Type() == NodeType::Border) continue;
    // Every neighbour except a border shows flames, but only the flammable ones are returned and
    // lose years.
    Ignite(*node);
    if (!IsFlammable(*node)) continue;
    burning.emplace_back(node);
    Callout& callout = GameManager::Instance().WorldCalloutHost().Add(
        LootFactory::Create(StatBonusType::Lifespan, -kDamage));
    callout.GrowUp(node->Object());
    // The callout goes at the same time as the flames, after 2 seconds.
    callout.Object().DestroyAfter(kBurnTime);
  }
  Ignite(town);
  return burning;
}

Routine Roar(Ref<Character> boss) {
  boss->HostWorldArea()->Open(boss->WorldAreaCoords());
  SoundEffectsController::Play(SoundType::Boss6Roar, kRoarVolume);
  boss->PlayAttack();
  co_await Seconds(kRoarTime);
}

Routine BurnDown(Ref<Town> town) {
  UncoverWithNeighbors(*town);
  co_await Seconds(kImpactDelay);
  const std::vector<Ref<Node>> burning = SetAblaze(*town);
  GameManager::Instance().GetToaster().Show({.title = Localize("Demon Attack!"),
                                             .description = Localize("Demon Attack Message"),
                                             .icon = NodeFactory::GetIcon(NodeType::DoomTower)});
  // The loss falls 1 second into the 2 seconds of fire. The other second passes before the camera
  // leaves.
  co_await Seconds(kBurnTime / 2);
  SoundEffectsController::Play(SoundType::DestroyBuilding);
  for (const Node* node : burning) {
    // A node may have been destroyed during the wait, hence the test for null.
    if (node) node->Life()->AddLifespan(-kDamage);
  }
  co_await Seconds(kBurnTime / 2);
}

}  // namespace

Town* FindMeteorTarget(const WorldArea& area) {
  if (area.Kind() == AreaKind::Volcano || area.Kind() == AreaKind::Meadow) return nullptr;
  for (Town* town : area.FindNodes<Town>()) {
    // A slum by its built type has no counted improvements beside it. The first town that passes
    // is taken, in the order FindNodes gives.
    if (!town->IsOfType(kSlumType) && !town->IsOfType(kKingdomType)) return town;
  }
  return nullptr;
}

Routine MeteorStrike(Ref<Character> boss, Ref<Town> town) {
  Log::Info("Meteoring a Town in player area");
  Cinematic cinematic;
  co_await cinematic.ZoomOut();
  co_await cinematic.FlyTo(boss->Position());
  co_await Roar(boss);
  co_await cinematic.ZoomOut();
  co_await cinematic.FlyTo(town->Position());
  co_await BurnDown(town);
  co_await cinematic.End();
}

void UncoverWithNeighbors(const Node& node) {
  WorldArea& area = *node.HostWorldArea();
  area.Open(node.WorldAreaCoords());
  for (const Direction side : DirectionHelper::SideDirections) area.Open(node.WorldAreaCoords() + side);
}

}  // namespace bw
