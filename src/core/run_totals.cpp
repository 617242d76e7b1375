/*
 * Subscribes handlers that add to the totals held by the game whenever a bonus, kill, building or
 * quest is reported. They capture a reference to those totals, not a copy, so it must stay valid
 * as long as they can be called.
 */
#include "core/run_totals.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/combat/combat_event.h"
#include "encounters/event_view.h"
#include "hud/building/build_bar.h"
#include "loot/stat_bonus.h"
#include "quests/quest_manager.h"

namespace bw {

void KeepRunTotals(GameManager& game) {
  RunTotals& totals = game.Totals();
  game.GetPlayer().StatBonusReceived.Subscribe(&game, [&totals](const StatBonusPtr& bonus) {
    // Other bonus types are ignored. A gain of 50 followed by a loss of 20 adds 30 in all.
    if (bonus->Type() == StatBonusType::Money)
      totals.TotalMoney = SaturatingAdd(totals.TotalMoney, bonus->Value());
    if (bonus->Type() == StatBonusType::Fame)
      totals.TotalFame = SaturatingAdd(totals.TotalFame, bonus->Value());
  });
  game.GetEventView().GetEvent<CombatEvent>().EnemyKilled.Subscribe(&game,
                                                                    [&totals] { ++totals.TotalKills; });
  game.GetBuildBar().NodeBuilt.Subscribe(&game, [&totals] { ++totals.TotalBuilt; });
  game.GetQuestManager().QuestComplete.Subscribe(&game, [&totals] { ++totals.TotalQuests; });
}

}  // namespace bw
