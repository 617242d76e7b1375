/*
 * Hands the winner its fame and whatever its abilities let it steal, one animated gift after
 * another. Plunder picks each prize and awaits Steal, which takes it from the loser and carries it
 * to the winner. A winning player receives loot through the HUD's callout host, while another
 * winner gets it directly by ReceiveLoot.
 */
#include "encounters/combat/spoils.h"

#include "characters/character.h"
#include "core/audio/sound_effects_controller.h"
#include "encounters/combat/combat_rules.h"
#include "engine/base/dice.h"
#include "loot/callouts/scoped_callout.h"
#include "loot/loot_factory.h"
#include "ui_kit/scaler.h"

namespace bw {
namespace {

EquipmentPtr ItemToSteal(const Character& winner, const Character& loser) {
  const float chance = winner.Abilities().ItemStealPercent;
  const bool handsFull = winner.Item1() && winner.Item2();
  // The dice come last, so no roll is spent where the winner has no such ability or no free hand,
  // or the loser has no item.
  if (chance <= 0 || handsFull || (!loser.Item1() && !loser.Item2()) || !Dice::Game().Chance(chance)) {
    return nullptr;
  }
  if (loser.Item1() && loser.Item2()) return Dice::Game().Chance(0.5F) ? loser.Item1() : loser.Item2();
  return loser.Item1() ? loser.Item1() : loser.Item2();
}

// `loot` is a shared pointer taken by value, so the routine keeps the item alive after the loser
// has let go of it.
Routine Steal(Character& winner, Character& loser, LootPtr loot) {
  loser.RemoveLoot(loot);
  if (winner.IsPlayer()) {
    co_await GameManager::Instance().HudCalloutHost().GiveToPlayer(loot, &loser.Object());
    co_return;
  }

  const ScopedCallout callout(loot);
  callout->SetOffset({0, 1});
  co_await callout->GrowUp(loser.Object());
  if (const auto bonus = std::dynamic_pointer_cast<StatBonus>(loot)) {
    SoundEffectsController::PlayStatBonusSound(*bonus);
  } else {
    SoundEffectsController::Play(SoundType::DropItem);
  }
  co_await callout->GetScaler().Pulse();
  co_await callout->MoveTo(winner.Object(), {0, 1});
  co_await callout->ShrinkDown(winner.Object());
  winner.ReceiveLoot(loot);
}

}  // namespace

Routine AwardFame(Character& winner, Character& loser) {
  // The loser's death counts here, as it adds the kill bonus, so the blow has to be settled before
  // this runs.
  const int reward = FameReward({loser.Strength(), loser.IsBoss(), loser.Dead()}, winner.Abilities());
  const LootPtr fame = LootFactory::Create(StatBonusType::Fame, reward);
  if (winner.IsPlayer()) {
    co_await GameManager::Instance().HudCalloutHost().GiveToPlayer(fame);
  } else {
    winner.ReceiveLoot(fame);
  }
}

Routine Plunder(Character& winner, Character& loser) {
  if (const float share = winner.Abilities().StealPercent; share > 0 && loser.Money() > 0) {
    co_await Steal(winner, loser,
                   LootFactory::Create(StatBonusType::Money, StolenMoney(loser.Money(), share)));
  }
  if (const int years = winner.Abilities().LifeStealValue; years > 0) {
    co_await Steal(winner, loser, LootFactory::Create(StatBonusType::Lifespan, years));
  }
  // Chosen only after the money and life thefts have finished, from what both fighters hold by
  // then.
  if (const EquipmentPtr item = ItemToSteal(winner, loser)) co_await Steal(winner, loser, item);
}

}  // namespace bw
