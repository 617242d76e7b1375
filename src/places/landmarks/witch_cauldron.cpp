/*
 * Hands out a random boon at the price of years of life. Entering closes the action bar's panel
 * and queues an action, and DoAction then starts Drink. Drink draws a single Brew that fixes
 * amount, kind and luck, and both the boon and the years lost are worked out from it, so they
 * belong to the same draw.
 */
#include "places/landmarks/witch_cauldron.h"

#include <array>

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "engine/base/dice.h"
#include "engine/render/particle_system.h"
#include "hud/action_bar.h"
#include "loot/callouts/callout_host.h"
#include "loot/equipment.h"
#include "loot/loot_factory.h"
#include "loot/stat_bonus.h"
#include "ui_kit/sliding_panel.h"

namespace bw {
namespace {

constexpr int kMaxPayOut = 10;
// Strength stands here twice, so an even pick yields it half the time, and damage or a trait a
// quarter each.
constexpr std::array kBoosts{Brew::Boost::Strength, Brew::Boost::Strength, Brew::Boost::Damage,
                             Brew::Boost::Trait};
// Only a brew this potent can be critical, and then one in so many is.
constexpr int kCriticalPayOut = 8;
constexpr int kCriticalHitOdds = 8;
constexpr int kCriticalFailOdds = 11;

constexpr int kCriticalStrengthBonus = 5;
constexpr int kTraitRarity = 1;
constexpr int kNormalCost = 3;
constexpr int kCriticalFailCost = 5;

}  // namespace

Brew Brew::Draw(Dice& dice) {
  Brew brew{.payOut = dice.Between(1, kMaxPayOut), .boost = dice.Pick(kBoosts)};
  if (brew.payOut < kCriticalPayOut) return brew;
  // Only pay-outs of 8, 9 and 10 get this far. The fail is rolled after the hit has missed, so a
  // brew cannot be both.
  if (dice.Range(0, kCriticalHitOdds) == 1) {
    brew.luck = Luck::CriticalHit;
  } else if (dice.Range(0, kCriticalFailOdds) == 1) {
    brew.luck = Luck::CriticalFail;
  }
  return brew;
}

LootPtr Brew::CreateBoon() const {
  if (luck == Luck::CriticalFail) return nullptr;
  const bool critical = luck == Luck::CriticalHit;
  switch (boost) {
    case Boost::Strength:
      return LootFactory::Create(StatBonusType::Strength,
                                 critical ? payOut + kCriticalStrengthBonus : payOut);
    // Integer division rounds down: a pay-out of 9 gives 4 damage, or the full 9 on a critical
    // hit.
    case Boost::Damage: return LootFactory::Create(StatBonusType::Damage, critical ? payOut : payOut / 2);
    case Boost::Trait: break;
  }
  // A trait ignores the pay-out, so a critical hit only spares the hero the years.
  return LootFactory::RandomTrait(kTraitRarity);
}

int Brew::YearsLost() const {
  if (luck == Luck::CriticalHit) return 0;
  return luck == Luck::CriticalFail ? kCriticalFailCost : kNormalCost;
}

void WitchCauldron::SetSortingOrder(int order) {
  Node::SetSortingOrder(order);
  _bubbles->SetSortingOrder(order + 1);
}

// There is no door, so no door is heard.
void WitchCauldron::PlayerEnters() {
  GameManager::Instance().GetActionBar().GetSlidingPanel().SetOpen(false);
  GameManager::Instance().AddAction(*this);
}

void WitchCauldron::OnCreate() {
  Node::OnCreate();
  _bubbles = &SpawnEffect("FX/CauldronBubbles", Object());
}

Routine WitchCauldron::Drink() {
  CalloutHost& callouts = GameManager::Instance().HudCalloutHost();
  const Brew brew = Brew::Draw(Dice::Game());
  SoundEffectsController::Play(brew.luck == Brew::Luck::CriticalHit ? SoundType::FameBig
                                                                    : SoundType::WitchesBrew);
  if (const LootPtr boon = brew.CreateBoon()) {
    ThePlayer().PlayVictory();
    co_await callouts.GiveToPlayer(boon);
  }
  // The boon's callout is awaited first, so the price follows it. The loss is a negative lifespan
  // bonus, -3 or -5, and a critical hit skips it.
  if (brew.YearsLost() > 0) {
    ThePlayer().PlayRecoil();
    co_await callouts.GiveToPlayer(LootFactory::Create(StatBonusType::Lifespan, -brew.YearsLost()));
  }
}

}  // namespace bw
