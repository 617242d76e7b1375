#pragma once

#include <string>

#include "engine/base/enum.h"

namespace bw {

// The desktop service knows the achievements by these names, so they must not change.
BW_ENUM(Achievement, ACH_FAME_TIER_1, ACH_FAME_TIER_2, ACH_FAME_TIER_3, ACH_FAME_TIER_4, ACH_FAME_TIER_5,
        ACH_QUEST_MONUMENT, ACH_QUEST_BOSS, ACH_QUEST_END_BOSS, ACH_QUEST_ALL_WORLDS, ACH_GOLD_TIER_1,
        ACH_GENERATIONS_TIER_1, ACH_GENERATIONS_TIER_2, ACH_GENERATIONS_TIER_3, ACH_GENERATIONS_TIER_4,
        ACH_GENERATIONS_TIER_5)

// What is known of one achievement. The texts are placeholders until the service has answered.
struct AchievementRecord {
  std::string Name = "Title";
  std::string Description = "Description";
  bool Achieved = false;
};

// A service's own id for each achievement, in the order of the enumeration.
using AchievementIds = std::array<std::string_view, kEnumCount<Achievement>>;

}  // namespace bw
