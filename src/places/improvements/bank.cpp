/*
 * The balance is the stat value of the bank's loot producer, so the loot to be collected is worth
 * the balance itself. PlayerEnters starts a deposit, each YearChanged adds interest, and picking
 * up the loot sets the balance back to 0.
 */
#include "places/improvements/bank.h"

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "engine/text/localization.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "loot/loot_producer.h"
#include "ui_kit/scaler.h"

namespace bw {
namespace {

constexpr int kMaxDeposit = 1000;
// Longer than a deposit takes: the callout goes even if the bank is torn down meanwhile.
constexpr float kCalloutLifetime = 3;

}  // namespace

int WithInterest(int balance, float interest) {
  // At a rate of 0.02 a balance of 1000 becomes 1020, while 20 earns 0.4, which rounds to nothing.
  return SaturatingAdd(balance, RoundToInt(static_cast<float>(balance) * interest));
}

Bank::Bank(const NodeTemplate& nodeTemplate)
    : ProducingPlace(nodeTemplate), _interest(nodeTemplate.data.Get("Interest", 0.02F)) {}

// With 2500 the hero pays in 1000; with a debt he pays 0, never a negative amount.
int Bank::GetDepositValue() { return std::clamp(ThePlayer().Money(), 0, kMaxDeposit); }

std::string Bank::GetEnterText() const { return Localize(Template().enterTextKey, GetDepositValue()); }

std::vector<FormatArg> Bank::GetDescriptionArgs() const {
  return {_interest * 100.0, Balance(), SpawnDelay()};
}

void Bank::OnCreate() {
  ProducingPlace::OnCreate();
  GameManager::Instance().YearChanged.Subscribe(this,
                                                [this] { SetBalance(WithInterest(Balance(), _interest)); });
  Producer()->LootPickedUp.Subscribe(this, [this] { SetBalance(0); });
}

void Bank::PlayerEnters() {
  // While one deposit is still being shown, entering again pays nothing in.
  if (!_depositRoutine.IsRunning() && GetDepositValue() > 0) Restart(_depositRoutine, DoDeposit());
}

Routine Bank::DoDeposit() {
  // The payment is a negative bonus: for 300 the hero receives -300 and the balance grows by 300.
  // Both happen before the first wait, so cutting the animation short cannot split them.
  const StatBonusPtr payment = LootFactory::Create(StatBonusType::Money, -GetDepositValue());
  SetBalance(SaturatingAdd(Balance(), -payment->Value()));
  ThePlayer().ReceiveLoot(payment);
  SoundEffectsController::Play(SoundType::Money2);

  Callout& callout = GameManager::Instance().HudCalloutHost().Add(payment);
  callout.Object().DestroyAfter(kCalloutLifetime);
  co_await callout.GrowUp(ThePlayer().Object());
  co_await callout.GetScaler().Pulse();
  co_await callout.ShrinkDown(Object());
  GetScaler().Pulse();
  GameManager::Instance().RefreshGUI();
}

}  // namespace bw
