/*
 * Runs a count that drops by one at each new generation and rises again when all the offering pots
 * of the area are lit. At 0, with no boss in the area, the tower releases one and marks itself
 * cleared, which is the flag IsBroken reads. From then on the yearly tick runs the meteor timer,
 * queues a strike as an action when it is due, and reseals the tower once the area has no boss
 * left. Count and timer go into the tower's own record.
 */
#include "places/towns/doom_tower.h"

#include "characters/character_factory.h"
#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/binary.h"
#include "engine/text/localization.h"
#include "loot/callouts/callout.h"
#include "loot/loot_factory.h"
#include "places/clearable/node_cleared_handler.h"
#include "places/release_boss.h"
#include "places/towns/meteor_strike.h"
#include "places/towns/town_type.h"
#include "places/warning_glow.h"
#include "quests/quest.h"
#include "ui_kit/toaster.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kGenerationsPerOffering = 3;
// From here on the tower is in plain sight at the start of each generation.
constexpr int kRevealedAtGenerations = 14;
// Before the first strike, and before another try when there was nothing to hit.
constexpr int kYearsToAim = 3;
constexpr int kBossFameBonus = 500;

constexpr Color kGlowColor{0.9F, 0, 0};
constexpr float kGlowTime = 1.5F;

constexpr int kSpiritStrength = 100;
constexpr int kSpiritLifespan = 99;
constexpr int kSpiritFameRequirement = 30000;
constexpr int kSpiritTraits = 2;

}  // namespace

void DoomTower::OnCreate() {
  Town::OnCreate();
  // Town's RefreshTownType would take a census and overwrite this limit. The tower's override
  // takes none.
  SetMateCountLimit(1);
  _glow = &Object().Add<WarningGlow>(kGlowColor, kGlowTime);
}

void DoomTower::Initialize() {
  Town::Initialize();
  ClearedHandler()->Initialize();
  RefreshOfferingPots();
}

std::string DoomTower::GetTypeName() const { return Localize(Template().nameKey); }

void DoomTower::RefreshTownType() {
  RestoreTownType();
  RefreshMates(/*destroyCurrentMates=*/false);
}

void DoomTower::RestoreTownType() {
  SetTownType(GetTownType(kDoomTowerType));
  // The type's picture is the sealed tower.
  ClearedHandler()->RefreshSprite();
}

Hero& DoomTower::CreateMate(bool /*rare*/) {
  const Gender gender = RollMateGender();
  Hero& mate = CharacterFactory::CreateSpiritMate(kSpiritStrength);
  mate.SetGender(gender);
  Welcome(mate);
  // The spirit is as old as the hero, but held between 16 and 66: a hero of 70 meets one of 66.
  mate.Life().Initialize(kSpiritLifespan, ClampMateAge(ThePlayer().Life().Age()));
  mate.SetMateDifficulty(kMaxMateDifficulty);
  mate.SetMateRequirement(LootFactory::Create(StatBonusType::Fame, kSpiritFameRequirement));
  for (int i = 0; i < kSpiritTraits; ++i) {
    if (const EquipmentPtr trait = GetTownType()->RandomTrait()) mate.ReceiveLoot(trait);
  }
  return mate;
}

// The count.

void DoomTower::SetGenerationsToDoom(int generations) {
  // Change the count only through here, so that callout and glow follow it. The glow is on at 1
  // and below, and as OnCreate makes it, this must not run earlier.
  _generationsToDoom = generations;
  RefreshMateCountCallout();
  _glow->SetOn(generations <= 1);
}

void DoomTower::OnNewGenerationStarted() {
  SetGenerationsToDoom(_generationsToDoom - 1);
  // Tests for 0 or less, not for exactly 0: a boss that found no cell at 0 leaves the tower
  // unbroken, and the release is tried again at -1.
  if (_generationsToDoom <= 0 && !IsBroken() && !HostWorldArea()->Boss()) {
    Log::Info("The World is Ending!!!");
    OnDoomTowerBroken();
  }
  Town::OnNewGenerationStarted();
  if (_generationsToDoom <= kRevealedAtGenerations) UncoverWithNeighbors(*this);
}

void DoomTower::RefreshMateCountCallout() {
  if (!MateCountCallout()) return;
  MateCountCallout()->SetVisible(_generationsToDoom > 0);
  ShowOnCallout(_generationsToDoom, /*bounce=*/_generationsToDoom == 1);
}

// Offerings.

void DoomTower::RefreshOfferingPots() {
  for (const Node* pot : HostWorldArea()->FindNodes(NodeType::OfferingPot)) {
    Event<Node*>& lit = pot->ClearedHandler()->NodeCleared;
    // This can run more than once for the same pot. Dropping the old subscription first keeps a
    // pot from reporting twice.
    lit.Unsubscribe(this);
    lit.Subscribe(this, &DoomTower::OnOfferingPotCleared);
  }
}

void DoomTower::OnOfferingPotCleared() {
  const auto isLit = [](const Node* pot) { return pot->ClearedHandler()->Cleared(); };
  if (!std::ranges::all_of(HostWorldArea()->FindNodes(NodeType::OfferingPot), isLit)) return;
  // Adds 3 generations but never goes above 15: 5 becomes 8, and 14 becomes 15.
  SetGenerationsToDoom(std::min(_generationsToDoom + kGenerationsPerOffering, kMaxGenerations));
  // The pots go out at once, so the next gain needs every one of them lit again.
  EmptyOfferingPots();
  if (GetQuest()) GetQuest()->SetComplete(true);
}

void DoomTower::EmptyOfferingPots() const {
  for (const Node* pot : HostWorldArea()->FindNodes(NodeType::OfferingPot))
    pot->ClearedHandler()->SetCleared(false);
}

// The doom itself.

bool DoomTower::IsBroken() const { return ClearedHandler()->Cleared(); }

void DoomTower::OnDoomTowerBroken() {
  const Character* boss = ReleaseBoss(*this, kBossFameBonus);
  // With no free cell to be born on, the boss tries again in the next generation.
  if (!boss) return;
  ClearedHandler()->SetCleared(true);
  _meteorTimer = kYearsToAim;
  SoundEffectsController::PlayBossSound(boss->BossClass());
}

void DoomTower::OnYearChanged(int /*currentYear*/) {
  Log::Info("DoomTower year changed");
  if (HostWorldArea()->Boss()) {
    // The timer stays at 0 or below until the strike runs, so a strike that is still waiting can
    // be queued again a year later.
    if (--_meteorTimer <= 0) GameManager::Instance().AddAction(*this);
  } else if (IsBroken()) {
    // No boss and a broken tower together mean that the boss has fallen. Without the test for
    // broken, a sealed tower would set its count back to 15 every year.
    Reseal();
  }
}

void DoomTower::DoAction() {
  Object().SetActive(true);
  RunAction(DoMeteorStrike());
}

Routine DoomTower::DoMeteorStrike() {
  // The boss may have fallen, or the strike been queued twice, since it became due.
  if (!HasAction()) co_return;
  Character* boss = HostWorldArea()->Boss();
  // The target is sought in the area where the hero is now, which need not be the tower's own.
  Town* target = boss && !boss->Dead() ? FindMeteorTarget(*ThePlayer().HostWorldArea()) : nullptr;
  // Set before the strike plays, so that a second queued one finds no action and returns. The next
  // is due in 30 years after a hit, and in 3 when there was no target.
  _meteorTimer = target ? kYearsBetweenStrikes : kYearsToAim;
  if (target) co_await MeteorStrike(boss, target);
  co_await NextFrame();
}

void DoomTower::Reseal() {
  Log::Info("Resealing the Doom Tower!");
  EmptyOfferingPots();
  ClearedHandler()->SetCleared(false);
  // A strike that was due must not be taken for the action of a hero who steps on the tower.
  _meteorTimer = std::max(_meteorTimer, 1);
  SetGenerationsToDoom(kMaxGenerations);
  RefreshMates(/*destroyCurrentMates=*/false);
  GameManager::Instance().GetToaster().Show({.title = Localize("World Saved!"),
                                             .description = Localize("World Saved Message"),
                                             .icon = Renderer().GetSprite(),
                                             .showCheckmark = true});
}

// The record.

void DoomTower::SaveObjects(BinaryWriter& writer) const {
  Town::SaveObjects(writer);
  // Both numbers can fall below 0, so they need a signed type.
  writer.WriteInt8(_generationsToDoom);
  writer.WriteInt8(_meteorTimer);
}

void DoomTower::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  Town::LoadObjects(reader, saveFileVersion);
  // Uses the setter so that callout and glow match the loaded count.
  SetGenerationsToDoom(std::min(reader.ReadInt8(), kMaxGenerations));
  _meteorTimer = std::min(reader.ReadInt8(), kYearsBetweenStrikes);
}

// Only now do the pots on every side exist.
void DoomTower::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  Town::LoadConnections(reader, saveFileVersion);
  RefreshOfferingPots();
}

}  // namespace bw
