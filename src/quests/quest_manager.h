#pragma once

#include <deque>
#include <map>
#include <vector>

#include "core/turn/actionable.h"
#include "quests/quest_types.h"

namespace bw {

class BinaryReader;
class BinaryWriter;
class WorldArea;

// Holds every quest of the running world. It announces the ones that are discovered, lights the pip for those
// with news, and pays the completed ones in an urgent turn action.
class QuestManager : public Component, public IActionable {
 public:
  // The reference of a quest that is not listed.
  static constexpr int kNoQuest = 255;

  // `area` is the page of the window that shows it; null for the world's page.
  void AddQuest(const QuestPtr& quest, WorldArea* area);
  void AddQuests(const std::vector<QuestPtr>& quests, WorldArea* area);
  // For a new world, once its areas exist.
  void Clear();
  void OnNewGenerationStarted();

  const std::vector<QuestPtr>& Quests() const { return _quests; }
  int GetQuestIndex(const QuestPtr& quest) const;
  // Null outside the list.
  QuestPtr GetQuestAt(int index) const;
  // How many quests in the window have changed since the player looked at them.
  int NewInfoCount() const;

  // Whether a reward is owed. The manager queues itself when a quest completes, but a move discards the
  // queue, so each turn's start asks again.
  bool HasAction() override { return !_pendingCompletedQuests.empty(); }
  void DoAction() override { RunAction(PayRewards()); }

  Event<Quest*> QuestComplete;

  void SaveObjects(BinaryWriter& writer) const;
  void LoadObjects(BinaryReader& reader, int saveFileVersion);
  void SaveConnections(BinaryWriter& writer) const;
  void LoadConnections(BinaryReader& reader, int saveFileVersion);

 private:
  void OnDiscoveredChanged(Quest* quest);
  void OnCompleteChanged(Quest* quest);
  void RefreshPip();
  Routine PayRewards();

  std::vector<QuestPtr> _quests;
  std::map<const Quest*, int> _questWorldAreaIndices;
  std::deque<QuestPtr> _pendingCompletedQuests;
};

}  // namespace bw
