#pragma once

#include "characters/player.h"
#include "core/game_manager.h"
#include "quests/quest.h"
#include "quests/quest_manager.h"
#include "support/game_test.h"
#include "world/world_base.h"

namespace bw {

// A new game, and the ways to its quests.
class QuestTest : public GameTest {
 protected:
  static GameManager& Game() { return GameManager::Instance(); }
  static QuestManager& Quests() { return Game().GetQuestManager(); }
  static WorldArea& Area(AreaKind kind) { return *Game().GetWorld().FindArea(kind); }

  // The first of that type: in the world, or in one area.
  static Quest& Find(QuestType type) { return FindIn(Quests().Quests(), type); }
  static Quest& Find(QuestType type, AreaKind area) { return FindIn(Area(area).Quests(), type); }

 private:
  static Quest& FindIn(const std::vector<QuestPtr>& quests, QuestType type) {
    const auto found = std::ranges::find(quests, type, &Quest::Type);
    if (found == quests.end()) throw PlaytestFailure("No quest " + std::string(EnumName(type)));
    return **found;
  }
};

}  // namespace bw
