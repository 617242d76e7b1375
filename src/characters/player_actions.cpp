/*
 * Chooses and plays the one thing the player does in a turn action: repair, read a map, call an
 * airship or celebrate a new life stage. HasAction tells whether one of them is due, and DoAction
 * tests them again in a fixed order and runs the first that applies. The routines wait between
 * their steps, so the game can change while they run.
 */
#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/camera/cinematic.h"
#include "core/game_manager.h"
#include "engine/text/localization.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "places/events/special_event_manager.h"
#include "ui_kit/toaster.h"
#include "world/world_base.h"

namespace bw {
namespace {

constexpr float kRepairSwingTime = 0.25F;
constexpr float kRepairCalloutTime = 0.4F;
constexpr float kMapTime = 1;
constexpr float kMilestoneTime = 1.5F;

}  // namespace

bool Player::HasAction() {
  return RepairIsDue() || Abilities().MapKnowledge || Abilities().SummonAirship || MilestoneIsDue();
}

void Player::DoAction() {
  // The state may have changed since HasAction was asked, so death and each condition are tested
  // anew. Every path must either report completion or run a routine.
  if (Dead()) return ReportActionComplete();
  if (RepairIsDue()) return RunAction(Repair());
  if (Abilities().MapKnowledge) return RunAction(ReadMap());
  if (Abilities().SummonAirship) return RunAction(CallAirship());
  if (!MilestoneIsDue()) return ReportActionComplete();
  HostWorldArea()->Open(WorldAreaCoords());
  RunAction(CelebrateMilestone());
}

bool Player::RepairIsDue() const {
  // Repairs belong to the Advancing state and milestones to TurnStarting, so the two are never due
  // together.
  return GameManager::Instance().State() == GameState::Advancing && Abilities().RepairValue != 0;
}

bool Player::MilestoneIsDue() const {
  return GameManager::Instance().State() == GameState::TurnStarting &&
         CurrentLifeStage() != _pendingLifeStage;
}

Routine Player::Repair() {
  const Ref<LifespanTracker> life = HostImprovementLife();
  if (!life) co_return;
  const int years = Abilities().RepairValue;
  PlayAttack();
  SoundEffectsController::Play(SoundType::Repairing);
  co_await Seconds(kRepairSwingTime);

  Callout& callout =
      GameManager::Instance().WorldCalloutHost().Add(LootFactory::Create(StatBonusType::Lifespan, years));
  co_await callout.GrowUp(Object());
  co_await Seconds(kRepairCalloutTime);
  callout.Object().Destroy();
  // Tested again, because the improvement may have gone during the waits above.
  if (life) life->AddLifespan(years);
}

// The small map shows the hero's area, and the great one the whole world.
Routine Player::ReadMap() {
  const EquipmentPtr map = FindEquipmentWith(&EquipmentTemplate::mapKnowledge);
  // Other equipment with this ability ends the action here, without being used up.
  if (map->Type() != EquipmentType::Map1 && map->Type() != EquipmentType::Map2) co_return;
  PlayVictory();
  SoundEffectsController::Play(SoundType::Book);
  for (WorldArea* area : GameManager::Instance().GetWorld().WorldAreas()) {
    if (map->Type() == EquipmentType::Map2 || area == HostWorldArea()) area->OpenAll();
  }
  RemoveLoot(map);
  co_await Seconds(kMapTime);
}

Routine Player::CallAirship() {
  const EquipmentPtr conch = FindEquipmentWith(&EquipmentTemplate::summonAirship);
  if (conch->Type() != EquipmentType::Conch) co_return;
  PlayVictory();
  SoundEffectsController::Play(SoundType::AirshipWhistle);
  RemoveLoot(conch);
  co_await GameManager::Instance().GetSpecialEventManager().DoEvent(SpecialEventType::Airship1, &Object());
}

Routine Player::CelebrateMilestone() {
  GameManager& game = GameManager::Instance();
  Cinematic cinematic;
  SoundEffectsController::Play(SoundType::Milestone);
  co_await cinematic.FlyTo(Position());

  // This makes the current stage equal to the pending one, so the milestone is no longer due, and
  // the title below names the new stage. The returned strength is not yet in the stat; the callout
  // at the end hands it over. It can be negative: Midlife to Elderly shows and gives -10.
  const int strength = EnterLifeStage(_pendingLifeStage);
  PlayVictory();
  PlayEffect();
  game.GetToaster().Show({.title = Localize(EnumName(CurrentLifeStage())) + Localize("Milestone"),
                          .description = Localize("Milestone Message"),
                          .icon = LootFactory::GetIcon(StatBonusType::Strength),
                          .iconText = std::to_string(strength)});
  co_await Seconds(kMilestoneTime);

  // The cinematic ends before the reward is handed over in the HUD.
  co_await cinematic.End();
  co_await game.HudCalloutHost().GiveToPlayer(LootFactory::Create(StatBonusType::Strength, strength));
}

EquipmentPtr Player::FindEquipmentWith(bool EquipmentTemplate::* ability) const {
  for (const EquipmentPtr& equipment : GetEquipment()) {
    // Empty slots are skipped, and the first match in slot order wins. The result is null if
    // nothing carried has the ability.
    if (equipment && equipment->Template().*ability) return equipment;
  }
  return nullptr;
}

}  // namespace bw
