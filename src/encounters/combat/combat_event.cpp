/*
 * Stages a fight between the hero and the character that opened it, up to the player's choice.
 * StartSequence dresses the scene, brings the enemy over from the world and plays the entrance. A
 * click then leads to Attack, which leaves the fighting to a CombatExchange, or to Flee, which
 * costs fame. Entrance, attack and flight share one routine handle, and both choices are closed
 * before their routine starts. CleanUp puts the enemy back into the world.
 */
#include "encounters/combat/combat_event.h"

#include "characters/controllers/character_controller.h"
#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/camera/camera_shake.h"
#include "core/game_manager.h"
#include "encounters/combat/combat_exchange.h"
#include "encounters/readout.h"
#include "encounters/selector_arrow.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "ui_kit/theme.h"
#include "ui_kit/tooltip.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr Vec2 kPlayerTarget{-230, Letterbox::kGround};
constexpr Vec2 kEnemyTarget{230, Letterbox::kGround};
constexpr Vec2 kEnemySize{220, 210};
constexpr float kEntranceSpeed = 16;
constexpr float kFleeSpeed = 16;
constexpr Color kTooLateToFlee{0.6F, 0.6F, 0.6F};

}  // namespace

void CombatEvent::StartSequence(IActionable* source) {
  EventSequence::StartSequence(source);
  // The source must be a Character; a cast to a reference throws std::bad_cast for anything else.
  Character& enemy = dynamic_cast<Character&>(*source);
  Player& player = ThePlayer();
  _enemy = &enemy;

  SetBackgroundSprites(enemy.HostWorldArea()->Skin().forestBackground);
  GameManager::Instance().ChangeMusicToTheme(enemy.IsBoss() ? MusicChangeType::CombatBossBattle
                                                            : MusicChangeType::Combat);
  _hud->Show(player, enemy);
  // Undoes the grey tint that an attack in an earlier fight has left on the sign.
  _exitSign->Object().SetTint(kWhite);
  // Worked out once and kept, so the price shown on the sign is the change that Flee hands out.
  _fleeFameChange = FleeFameChange(player.Fame(), player.Abilities().CombatRunFameDiscount);
  _fleeFameLossCallout->Show(LootFactory::GetIcon(StatBonusType::Fame), FormatNumber(_fleeFameChange));

  // Must be taken before the enemy is admitted to the stage, since CleanUp uses it to restore the
  // place in the world.
  _enemyPlacement = WorldPlacement(enemy);
  Stage().Admit(enemy, Letterbox::kRightWing, /*facingLeft=*/true);
  Restart(_routine, CharactersEnter());
}

void CombatEvent::OnEnemyClicked() {
  if (!Interactable()) return;
  // Ends interaction at once, so a second click on the enemy or the sign is refused while the
  // attack runs.
  CloseChoice();
  Restart(_routine, Attack());
}

void CombatEvent::OnExitSignClicked() {
  // Raised ahead of the checks, so listeners hear of refused clicks as well.
  ExitSignClicked.Raise();
  if (!Interactable() || !_playerCanFlee) return;
  SoundEffectsController::PlayRandomFootStepSound();
  CloseChoice();
  Restart(_routine, Flee());
}

Widget& CombatEvent::AttackButton() const { return _hud->AttackButton(); }

Widget& CombatEvent::PlayerActionCallout() const { return *_hud->PlayerSide().actionCallout; }

void CombatEvent::OnCreate() {
  EventSequence::OnCreate();
  Stage().Object().Add<CameraShake>();
  _hud.emplace(TopRow(), Stage().Foreground(), BottomRow());
  _hud->AttackButton().Clicked.Subscribe(this, &CombatEvent::OnEnemyClicked);

  _exitSign = &AddExitSign("Combat/Flee");
  _exitSign->Object().Add<Tooltip>("Combat/Flee Description");
  Widget& price = kit::DarkPanel(_exitSign->Face(), At(Anchor::Center, {kFit, 42}, {8, -16}));
  price.SetFlow(Padded(Insets::Sides(12, 0)));
  _fleeFameLossCallout = &price.Add<Readout>("FleeCost", Sized(kFit, 30), kit::Outlined(21));

  Widget& props = Stage().Props();
  // A click where the enemy comes to stand does the same as the attack button in the HUD.
  props.Add<Button>("Enemy", nullptr, Letterbox::Standing(kEnemyTarget, kEnemySize))
      .Clicked.Subscribe(this, &CombatEvent::OnEnemyClicked);
  _selectorArrow = &props.Add<SelectorArrow>("SelectorArrow", kEnemyTarget + Vec2{0, kEnemySize.y}, "Attack");
}

void CombatEvent::CleanUp() {
  EventSequence::CleanUp();
  // Comes before the early return, so a ban on fleeing ends with this fight even if the enemy no
  // longer exists.
  _playerCanFlee = true;
  if (!_enemy) return;
  _enemyPlacement.Restore(*_enemy);
  // Restored first and then switched off, so a dead enemy does not stay active in the world.
  if (_enemy->Dead()) _enemy->Object().SetActive(false);
}

void CombatEvent::CloseChoice() {
  SetInteractable(false);
  _hud->HideChoice();
  _selectorArrow->SetVisible(false);
}

Routine CombatEvent::CharactersEnter() {
  _selectorArrow->SetVisible(false);
  RunPlayer(kPlayerTarget, kEntranceSpeed);
  RunCharacter(*_enemy, kEnemyTarget, kEntranceSpeed);
  SoundEffectsController::PlayBossSound(_enemy->BossClass());
  // Both runs were started without waiting and go on side by side; this waits until nobody on the
  // stage is running.
  co_await WaitWhile([this] { return Stage().AnyoneRunning(); });
  _selectorArrow->SetVisible(!_enemy->IsBoss());
}

Routine CombatEvent::Attack() {
  _exitSign->Object().SetTint(kTooLateToFlee);
  RollStarted.Raise();
  // Lives in this routine's frame, as Play keeps using its members across every wait.
  CombatExchange exchange(*this, *_hud, *_enemy);
  co_await exchange.Play();
  EndSequence();
}

Routine CombatEvent::Flee() {
  ThePlayer().Controller().PrepareFlee();
  RunPlayer(kPlayerStart, kFleeSpeed);
  // The hero runs off while the fame callout plays, and the sequence ends once the callout is
  // done.
  co_await GameManager::Instance().HudCalloutHost().GiveToPlayer(
      LootFactory::Create(StatBonusType::Fame, _fleeFameChange), &_fleeFameLossCallout->Object());
  EndSequence();
}

}  // namespace bw
