/*
 * Plays one exchange of blows from the roll to the spoils. Play awaits the steps in order:
 * strengths are rolled, the higher total wins, damage and armor are totalled, and the winner
 * strikes and takes fame and loot. Each Fighter carries a running total and a pointer to the buff
 * rows in use, and both change meaning on the way, from strength to damage or armor. Later steps
 * rely on that, so their order matters. A draw ends the exchange early, with both fighters
 * leaving.
 */
#include "encounters/combat/combat_exchange.h"

#include "characters/controllers/character_controller.h"
#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/camera/camera_shake.h"
#include "core/game_manager.h"
#include "encounters/combat/buff_view.h"
#include "encounters/combat/combat_event.h"
#include "encounters/combat/spoils.h"
#include "encounters/name_plate.h"
#include "encounters/readout.h"
#include "engine/base/dice.h"
#include "engine/base/time.h"
#include "engine/text/localization.h"
#include "hud/views/life_bar.h"
#include "hud/views/life_view.h"
#include "loot/callouts/scoped_callout.h"
#include "loot/loot_factory.h"

namespace bw {
namespace {

constexpr float kRollTime = 1;
constexpr float kRollTick = 0.05F;
constexpr float kFixedDamagePause = 0.5F;
constexpr float kStrikeDelay = 0.3F;
constexpr float kWoundPause = 0.1F;
constexpr float kRunSpeed = 8;
// How far from the loser the winner stops to strike.
constexpr float kReach = 150;
constexpr float kBossReach = 230;
constexpr float kShakeIntensity = 10;
constexpr float kShakeDecay = 1;

constexpr std::array kVictoryStingers{"sounds/stingers/victory_1", "sounds/stingers/victory_2",
                                      "sounds/stingers/victory_3"};

// Rattles the dice for a second; the last roll counts.
Routine Rattle(std::function<void()> roll) {
  // The first roll comes before any wait, so there is at least one. With a tick of 0.05 in a time
  // of 1, there are about twenty.
  for (const double start = Time::Now(); Time::Since(start) < kRollTime;) {
    roll();
    SoundEffectsController::Play(SoundType::Roll2);
    co_await Seconds(kRollTick);
  }
  SoundEffectsController::Play(SoundType::Roll1);
}

const char* Stinger(bool playerWon, bool againstBoss) {
  if (!playerWon) return "sounds/stingers/defeat";
  // The tune is picked with Looks and not with Game, the dice that decide the fight.
  return againstBoss ? "sounds/stingers/victory_boss" : Dice::Looks().Pick(kVictoryStingers);
}

}  // namespace

void CombatExchange::Fighter::SetTotal(int value) {
  total = value;
  hud.actionCallout->SetValue(value);
}

CombatExchange::CombatExchange(CombatEvent& event, CombatHud& hud, Character& enemy)
    : _event(event),
      _hud(hud),
      _player{ThePlayer(), hud.PlayerSide(), Letterbox::kLeftWing},
      _enemy{enemy, hud.EnemySide(), Letterbox::kRightWing} {}

Routine CombatExchange::Play() {
  co_await RollStrengths();
  // Nobody is wounded or gains anything in a draw. The two runs are not awaited, so both leave at
  // once.
  if (_player.total == _enemy.total) {
    _hud.AnnounceDraw();
    Retreat(_player);
    Retreat(_enemy);
    co_return;
  }

  const bool playerWon = _player.total > _enemy.total;
  Fighter& winner = playerWon ? _player : _enemy;
  Fighter& loser = playerWon ? _enemy : _player;
  co_await AnnounceWinner(winner, loser);
  co_await RollDamage(winner, loser);
  co_await Strike(winner, loser);
  // By now the totals are the winner's damage and the loser's armor, no longer the strengths that
  // decided the winner.
  co_await Hit(loser, Wound(winner.total, loser.total));
  co_await AwardFame(winner.character, loser.character);
  if (playerWon && loser.character.Dead()) _event.EnemyKilled.Raise();
  co_await Plunder(winner.character, loser.character);
  // A dead loser stays where it fell, and the winner stays on the stage in either case.
  if (!loser.character.Dead()) Retreat(loser);
}

Routine CombatExchange::RollStrengths() {
  for (Fighter* fighter : {&_player, &_enemy}) {
    fighter->hud.damageBuffs->SetVisible(false);
    fighter->hud.armorBuffs->SetVisible(false);
    // Points AddBuffs at the strength rows; RollDamage switches this to the damage and armor rows.
    fighter->buffs = fighter->hud.strengthBuffs;
  }
  const int playerStrength = _player.character.Strength();
  const int enemyStrength = _enemy.character.Strength();
  co_await Rattle([&] {
    _player.SetTotal(RollStrength(playerStrength, Dice::Game()));
    _enemy.SetTotal(RollStrength(enemyStrength, Dice::Game()));
  });
  if (_event.ForcePlayerWin()) {
    // Taken back at once, so the force holds for a single attack. The totals just rolled are then
    // replaced: a hero with strength 12 gets 12, and one with negative strength gets 0. The
    // strength rows of both sides are added afterwards, as in any other attack.
    _event.SetForcePlayerWin(false);
    _player.SetTotal(std::max(playerStrength, 0));
    _enemy.SetTotal(RollToLose(playerStrength, enemyStrength, Dice::Game()));
  }
  co_await AddBuffs(_player, _enemy, 0);
}

Routine CombatExchange::AnnounceWinner(Fighter& winner, Fighter& loser) {
  const bool playerWon = &winner == &_player;
  if (!winner.character.IsBoss()) winner.character.PlayVictory();
  SoundEffectsController::PlayClip(Stinger(playerWon, _enemy.character.IsBoss()));

  // Decided here because it compares the strength totals, which RollDamage overwrites. A winner
  // that is not a Hero makes the first operand null, so nothing is rolled for it.
  const bool critical =
      dynamic_cast<Hero*>(&winner.character) &&
      RollCritical(winner.total, loser.total, winner.character.Abilities().CritPercent, Dice::Game());
  // A critical hit is simply one more damage row with a fixed value, which AddBuffs adds like the
  // rest.
  if (critical) winner.hud.damageBuffs->AddRow(Localize("CRITICAL"), {kCriticalDamage, kCriticalDamage});
  _hud.ShowBanner(playerWon, critical);
  co_await winner.hud.actionCallout->Pulse();
}

Routine CombatExchange::RollDamage(Fighter& winner, Fighter& loser) {
  const auto turnTo = [](Fighter& fighter, StatBonusType stat, BuffViewHost* buffs) {
    // Starts again from the character's own stat, so nothing of the strength total carries over
    // into the wound.
    fighter.total = fighter.character.GetStat(stat);
    fighter.hud.actionCallout->Show(LootFactory::GetIcon(stat), FormatNumber(fighter.total));
    fighter.buffs = buffs;
    buffs->SetVisible(true);
  };
  turnTo(winner, StatBonusType::Damage, winner.hud.damageBuffs);
  turnTo(loser, StatBonusType::Armor, loser.hud.armorBuffs);
  co_await AddBuffs(winner, loser, kFixedDamagePause);
}

// Rolls the rows of both sides, and lets their values fly into the totals.
Routine CombatExchange::AddBuffs(Fighter& first, Fighter& second, float pauseWithoutRoll) {
  int firstBuff = 0;
  int secondBuff = 0;
  const auto roll = [&] {
    // Assigned and not added, so the sums match the values on show after the last call.
    firstBuff = first.buffs->Roll();
    secondBuff = second.buffs->Roll();
  };
  if (first.buffs->NeedsRoll() || second.buffs->NeedsRoll()) {
    co_await Rattle(roll);
  } else {
    // Fixed bonuses need no rattling, but the sums and the callouts still have to be filled.
    roll();
    co_await Seconds(pauseWithoutRoll);
  }

  const auto animateRows = [&](auto animate) {
    RoutineHandle last;
    // Starts the animation on all rows of both sides at once and returns the handle of the last
    // one started, which is the one awaited.
    for (Fighter* fighter : {&first, &second}) {
      for (BuffView* row : fighter->buffs->BuffViews()) last = animate(row->ValueCallout(), *fighter);
    }
    return last;
  };
  co_await animateRows([](Readout& value, Fighter&) { return value.Pulse(); });
  co_await animateRows([](Readout& value, Fighter& owner) { return value.FlyTo(*owner.hud.actionCallout); });

  // Clearing destroys the rows with their callouts, so it has to wait until they have flown. The
  // sums were kept aside: a total of 8 with rows worth 3 becomes 11.
  first.buffs->Clear();
  second.buffs->Clear();
  first.SetTotal(SaturatingAdd(first.total, firstBuff));
  second.SetTotal(SaturatingAdd(second.total, secondBuff));
}

Routine CombatExchange::Strike(Fighter& winner, Fighter& loser) {
  const float reach = _enemy.character.IsBoss() ? kBossReach : kReach;
  // The hero stops to the left of the loser and the enemy to the right. With a loser at x 230, the
  // hero stops at 80, or at 0 if that loser is a boss. The longer reach applies to both sides in a
  // boss fight.
  const Vec2 target = Letterbox::PlaceOf(loser.character) + Vec2{&winner == &_player ? -reach : reach, 0};
  _event.AttackStarted.Raise();
  winner.character.Object().BringToFront();
  // Awaited, so the blow falls only when the winner has arrived.
  co_await _event.Stage().Run(winner.character, target, kRunSpeed);
  _hud.FadeBanner();
  winner.character.PlayAttack();
  SoundEffectsController::PlayBossSound(_enemy.character.BossClass());
  co_await Seconds(kStrikeDelay);
}

Routine CombatExchange::Hit(Fighter& loser, int wound) {
  _hud.HideBanner();
  SoundEffectsController::PlayRandomDmgSound();
  loser.character.PlayRecoil();
  _event.Stage().PlayEffect("FX/Hit", loser.character);
  _event.Stage().Object().Get<CameraShake>()->Shake(kShakeIntensity, kShakeDecay);

  // A wound is handed over as negative lifespan: a wound of 4 becomes loot of -4.
  const LootPtr damage = LootFactory::Create(StatBonusType::Lifespan, -wound);
  const SceneObject& lifeIcon = loser.hud.plate->GetLifeBar().GetLifeView().Object();
  const ScopedCallout callout(damage);
  callout->SetOffset({0, 1});
  co_await callout->GrowUp(loser.character.Object());
  co_await Seconds(kWoundPause);
  co_await callout->MoveTo(lifeIcon, {0, 0.5F});
  co_await callout->ShrinkDown(lifeIcon);
  // The loss takes effect only after the callout has reached the life bar, so Play can ask whether
  // the loser is dead only once this routine is over.
  loser.character.ReceiveLoot(damage);
}

// Off the stage now, and off the node once the scene has closed.
void CombatExchange::Retreat(Fighter& fighter) {
  // Not awaited, so the exchange can end while the fighter is still running off.
  _event.Stage().Run(fighter.character, fighter.wing, kRunSpeed);
  fighter.character.Controller().PrepareFlee();
}

}  // namespace bw
