/*
 * Decides from the counters which achievements are due, and whether a score is a new best. The
 * table ties each achievement to one counter and one mark, and the subclass does the unlocking and
 * reporting.
 */
#include "store/platform.h"

#include "engine/base/log.h"

namespace bw {
namespace {

struct Condition {
  Achievement achievement;
  int Platform::* counter;
  int mark;
};

// Each tier has its own row, so one check can unlock several: a Fame of 12000 passes 2000, 5000
// and 10000.
constexpr std::array<Condition, kEnumCount<Achievement>> kConditions = {{
    {Achievement::ACH_FAME_TIER_1, &Platform::Fame, 2000},
    {Achievement::ACH_FAME_TIER_2, &Platform::Fame, 5000},
    {Achievement::ACH_FAME_TIER_3, &Platform::Fame, 10000},
    {Achievement::ACH_FAME_TIER_4, &Platform::Fame, 20000},
    {Achievement::ACH_FAME_TIER_5, &Platform::Fame, 30000},
    {Achievement::ACH_QUEST_MONUMENT, &Platform::MonumentBuilt, 1},
    {Achievement::ACH_QUEST_BOSS, &Platform::AnyBossKilled, 1},
    {Achievement::ACH_QUEST_END_BOSS, &Platform::FinalBossKilled, 1},
    {Achievement::ACH_QUEST_ALL_WORLDS, &Platform::TotalWorldsVisited, 6},
    {Achievement::ACH_GOLD_TIER_1, &Platform::Gold, 20000},
    {Achievement::ACH_GENERATIONS_TIER_1, &Platform::Generations, 5},
    {Achievement::ACH_GENERATIONS_TIER_2, &Platform::Generations, 10},
    {Achievement::ACH_GENERATIONS_TIER_3, &Platform::Generations, 20},
    {Achievement::ACH_GENERATIONS_TIER_4, &Platform::Generations, 30},
    {Achievement::ACH_GENERATIONS_TIER_5, &Platform::Generations, 50},
}};

}  // namespace

void Platform::CheckAchievementConditions() {
  for (const auto& [achievement, counter, mark] : kConditions) {
    if (!Record(achievement).Achieved && this->*counter >= mark) UnlockAchievement(achievement);
  }
}

void Platform::ReportFinalFame(int fame) {
  // The score goes first, since it may raise the Fame that the tiers are then compared with.
  CheckAndUpdateLeaderboardScore(fame);
  CheckAchievementConditions();
}

bool Platform::RaiseFame(int newScore) {
  Log::Info("lb best: {} vs new score: {}", Fame, newScore);
  // Equalling the best is not a new best.
  if (newScore <= Fame) return false;
  Fame = newScore;
  return true;
}

}  // namespace bw
