#include "loot/callouts/callout_host.h"

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "encounters/event_view.h"
#include "engine/base/log.h"
#include "hud/fame_panel.h"
#include "hud/sidebar/sidebar.h"
#include "loot/callouts/loot_callout_target.h"
#include "loot/callouts/scoped_callout.h"
#include "loot/loot_factory.h"
#include "places/improvements/producing_place.h"
#include "ui_kit/scaler.h"
#include "ui_kit/sliding_panel.h"

namespace bw {
namespace {

constexpr Vec2 kAboveSource{0, 1};
constexpr Vec2 kAboveSlot{0, 0.5F};
// How long the panels stay open over an encounter, to show what has changed.
constexpr float kPanelLinger = 0.4F;

bool IsBonus(const Loot& loot, StatBonusType type) {
  const auto* bonus = dynamic_cast<const StatBonus*>(&loot);
  return bonus && bonus->Type() == type;
}

// Miners get more out of a mine and farmers out of a farm. Who is both counts as a miner only.
float TradeBonus(const Player& player) {
  const Node* place = player.HostNode();
  const CharacterAbilities& abilities = player.Abilities();
  if (abilities.GoldMineBonus != 0)
    return place && place->Type() == NodeType::GoldMine ? abilities.GoldMineBonus : 0;
  return dynamic_cast<const Farm*>(place) ? abilities.FarmGoldBonus : 0;
}

// A pack stands for the first loot in it. An empty one stands for itself, and gives nothing.
LootPtr Unwrap(LootPtr loot, std::string_view emptyWarning) {
  const auto* pack = dynamic_cast<const LootPack*>(loot.get());
  if (!pack) return loot;
  if (!pack->GetLoot().empty() && pack->GetLoot().front()) return pack->GetLoot().front();
  Log::Warning("{}", emptyWarning);
  return loot;
}

void PlayPickUpSound(const Loot& loot) {
  if (const auto* bonus = dynamic_cast<const StatBonus*>(&loot)) {
    return SoundEffectsController::PlayStatBonusSound(*bonus);
  }
  const auto* item = dynamic_cast<const Equipment*>(&loot);
  const bool idol = item && item->Type() == EquipmentType::Idol;
  SoundEffectsController::Play(idol ? SoundType::PickupIdol : SoundType::PickupItem);
}

// Opens the panel that shows this loot, and returns its slot there, if it has one.
LootCalloutTarget* OpenPanelFor(const LootPtr& loot) {
  const GameManager& game = GameManager::Instance();
  const bool fame = IsBonus(*loot, StatBonusType::Fame);
  (fame ? game.GetFamePanel().GetSlidingPanel() : game.GetSidebar().GetSlidingPanel()).SetOpen(true);
  return game.GetSidebar().GetLootTarget(loot);
}

// An item that finds no room is put down by the hero.
RoutineHandle HandOver(const LootPtr& loot) {
  const auto equipment = std::dynamic_pointer_cast<Equipment>(loot);
  if (equipment && equipment->IsTrait()) return ThePlayer().ChooseTraitToReplace(equipment);
  ThePlayer().ReceiveLoot(loot);
  return {};
}

Routine ClosePanelsOverEncounter() {
  GameManager& game = GameManager::Instance();
  if (!game.GetEventView().Active()) co_return;
  co_await Seconds(kPanelLinger);
  // An encounter that has closed meanwhile has opened them for good.
  if (game.GetEventView().Active()) game.ClosePanels();
}

}  // namespace

Callout& CalloutHost::Add(const LootPtr& loot) {
  Callout& callout = Add(nullptr, "");
  callout.SetContent(*loot);
  return callout;
}

Callout& CalloutHost::Add(StatBonusType type, std::string text) {
  return Add(LootFactory::GetIcon(type), std::move(text));
}

Callout& CalloutHost::Add(const Sprite* icon, std::string text) {
  auto& callout = Widget::Add<Callout>("Callout");
  callout.SetIcon(icon);
  callout.SetText(std::move(text));
  return callout;
}

RoutineHandle CalloutHost::GiveToPlayer(LootPtr loot, const SceneObject* source) {
  if (!loot) return {};
  if (auto* bonus = dynamic_cast<StatBonus*>(loot.get())) bonus->RaiseGain(TradeBonus(ThePlayer()));
  if (!IsActive())
    return HandOver(Unwrap(loot, "Player received empty book while its gameobject is inactive."));
  // Those that were cut short have given nothing, and never will.
  std::erase_if(_flights, [](const Flight& flight) { return !flight.routine.IsRunning(); });
  loot = Unwrap(loot, "Player is getting an empty book.");
  const int id = ++_lastFlight;
  // Listed before it starts, as one that cannot be seen lands in its first step.
  _flights.push_back({.id = id, .loot = loot, .routine = {}});
  const RoutineHandle routine = StartRoutine(Deliver(loot, source ? source : &ThePlayer().Object(), id));
  if (const auto flight = std::ranges::find(_flights, id, &Flight::id); flight != _flights.end())
    flight->routine = routine;
  return routine;
}

void CalloutHost::LandAll() {
  for (const Flight& flight : std::exchange(_flights, {})) {
    if (!flight.routine.IsRunning()) continue;
    flight.routine.Stop();
    if (!IsBonus(*flight.loot, StatBonusType::None)) HandOver(flight.loot);
  }
}

Routine CalloutHost::Deliver(LootPtr loot, Ref<const SceneObject> source, int flight) {
  co_await Fly(loot, source);
  std::erase_if(_flights, [flight](const Flight& other) { return other.id == flight; });
  if (IsBonus(*loot, StatBonusType::None)) co_return;
  co_await HandOver(loot);
  co_await ClosePanelsOverEncounter();
}

Routine CalloutHost::Fly(LootPtr loot, Ref<const SceneObject> source) {
  const ScopedCallout callout(*this, loot);
  callout->SetOffset(kAboveSource);
  PlayPickUpSound(*loot);
  co_await callout->GrowUp(*source);
  co_await callout->GetScaler().Pulse();

  if (IsBonus(*loot, StatBonusType::None)) {
    if (source) co_await callout->ShrinkDown(*source);
  } else if (const Ref<LootCalloutTarget> slot = OpenPanelFor(loot)) {
    co_await callout->MoveTo(slot->Object(), kAboveSlot);
    if (slot) co_await callout->ShrinkDown(slot->Object());
  } else {
    co_await callout->ShrinkDown(ThePlayer().Object());
  }
}

}  // namespace bw
